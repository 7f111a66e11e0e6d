#pragma once

#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "playtest/Finger.h"
#include "playtest/random/Belongings.h"

namespace kerbside::playtest {

/// Does at random what a restless player and a desktop can do to the game. It prefers what it has
/// seldom touched, and lets the test driver play levels, so that it gets everywhere.
class RandomPlayer {
public:
    /// Takes the session's seed.
    explicit RandomPlayer(Session& session);

    /// Throws a Failure, which lists the last actions, at a fault, at a debt or a loss, and when
    /// the title cannot be reached.
    void Play(double seconds);

    /// Where it has been, and what it has won and bought.
    std::string Summary() const;

private:
    struct Action {
        const char* name;
        int weightInMenus;
        int weightOnTheRoad;
        void (RandomPlayer::*run)();
    };

    /// Something on the screen that takes presses or drags.
    struct Spot {
        std::string path;
        Vec2 position;
    };

    void Act();
    void ReturnToTitle();

    void Tap();
    void DoubleTap();
    void TapTwoAtOnce();
    void TapAnywhere();
    void Hold();
    void Drag();
    void Scroll();
    void PressKey();
    void Escape();
    void Idle();
    void DriveWell();
    void DriveWildly();
    void Resize();
    void LoseFocus();
    void Minimise();
    void JumpClock();
    void Restart();
    void Draw();

    /// A point at random when nothing can be reached.
    Finger Aim(bool forDrag = false);
    std::optional<Spot> ChooseSpot(bool forDrag);
    void TapAt(const Finger& finger);
    void Press(const std::string& key, double seconds);
    void Note(const std::string& text);

    float Between(float low, float high);
    Vec2 AnyPoint();
    /// An index, as likely as its weight is large.
    size_t Choose(const std::vector<float>& weights);
    template <class T, size_t count>
    const T& OneOf(const T (&choices)[count]) {
        return choices[generator() % count];
    }

    Session& session;
    std::mt19937 generator;
    Belongings belongings;
    std::map<std::string, int> touches;  ///< By path.
    std::map<std::string, double> secondsInScene;
    std::deque<std::string> lastActions;
    bool isHeadingHome = false;
};

}  // namespace kerbside::playtest
