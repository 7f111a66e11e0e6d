#include "playtest/driver/KeyHands.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "engine/physics/Car.h"

namespace kerbside::playtest {

namespace {

constexpr std::array<const char*, 5> names{"A", "D", "W", "S", "Space"};

// How the wheels feel to the hands: they turn in over the vehicle's steering time, and come back
// by themselves 1.8 times as fast, or in this many seconds from full lock if that is sooner.
constexpr float recentring = 1.8f;
constexpr float slowestRecentring = 0.12f;

}  // namespace

void KeyHands::Press(const Car& car, float steering, Pedal pedal, float seconds) {
    const float in = seconds / car.steerTime;
    const float back = seconds * std::max(recentring / car.steerTime, 1 / slowestRecentring);
    const auto after = [&](int turn) {
        if (turn != 0) return Clamp(wheels + turn * in, -1, 1);
        return wheels > 0 ? std::max(wheels - back, 0.f) : std::min(wheels + back, 0.f);
    };
    // A small correction is a short tap now and then: what it has steered too little so far is
    // made up by the next taps.
    const auto owed = [&](int turn) {
        return owing + ((wheels + after(turn)) / 2 - steering) * seconds;
    };
    int best = 0;
    for (const int turn : {-1, 1}) {
        if (std::abs(owed(turn)) < std::abs(owed(best))) best = turn;
    }
    owing = Clamp(owed(best), -0.1f, 0.1f);
    wheels = after(best);
    Hold(Left, best < 0);
    Hold(Right, best > 0);
    Hold(Up, pedal == Pedal::Forward);
    Hold(Down, pedal == Pedal::Back);
    Hold(Space, pedal == Pedal::Handbrake);
}

void KeyHands::LetGo() {
    for (int key = 0; key < keyCount; ++key) Hold(static_cast<Key>(key), false);
    wheels = 0;
    owing = 0;
}

void KeyHands::Hold(Key key, bool down) {
    if (held[key] == down) return;
    held[key] = down;
    if (down) ++presses;
    Input::Post(KeyEvent{names[key], down});
}

}  // namespace kerbside::playtest
