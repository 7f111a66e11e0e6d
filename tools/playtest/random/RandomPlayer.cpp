/*
 * Plays by weighted chance until the time is up. Play repeats Act and heads back to the title
 * every few minutes; Act picks an action, notes it, runs it and then checks the belongings.
 * Actions find their targets through Aim and ChooseSpot, which favour what has seldom been
 * touched. Note has to come before anything that calls Aim, because Aim adds the target's path to
 * the latest note. The draws share one generator, so an added or removed draw changes what follows
 * for the same seed.
 */
#include "playtest/random/RandomPlayer.h"

#include <numeric>

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/content/Scenes.h"
#include "engine/render/Screen.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "level/rule/CarParkGameRule.h"
#include "playtest/Target.h"
#include "playtest/driver/TestDriver.h"

namespace kerbside::playtest {
namespace {

constexpr const char* titleScene = "Cover";
constexpr double secondsBetweenReturns = 300;
constexpr double longestWayHome = 120;
constexpr size_t actionsRemembered = 30;

bool IsOnTheRoad() {
    // A level halted by a time scale of 0 counts as a menu, where the driving actions have no
    // weight.
    return CarParkGameRule::single && !TestDriver::IsLevelOver() && Time::Scale() > 0;
}

/// The buttons that somebody looking for the title would go for.
bool LeadsHome(const std::string& path) {
    return std::ranges::any_of(std::array{"/Menu", "/BackButton", "/PauseButton", "/Close"},
                               [&](const char* name) { return path.ends_with(name); });
}

template <class Handler>
std::vector<Ref<Transform>> FindHandlers() {
    std::vector<Ref<Transform>> found;
    for (const Ref<Component>& component : FindComponents<Component>()) {
        const Ref<Transform> place = component->GetTransform();
        if (dynamic_cast<Handler*>(component.Get()) && place.As<RectTransform>()) {
            found.push_back(place);
        }
    }
    return found;
}

}  // namespace

RandomPlayer::RandomPlayer(Session& session) : session(session), generator(session.launch.seed) {}

// The handler covers the whole body and can still read the members, so a Failure leaves with the
// last actions added. Other exceptions pass unchanged.
void RandomPlayer::Play(double seconds) try {
    const double end = session.Seconds() + seconds;
    while (session.Seconds() < end) {
        // The last stretch is cut to fit: 700 seconds make two of 300 and one of at most 100. The
        // return to the title still follows it and may run past the end.
        const double nextReturn = std::min(session.Seconds() + secondsBetweenReturns, end);
        while (session.Seconds() < nextReturn) Act();
        ReturnToTitle();
    }
} catch (const Failure& failure) {
    throw Failure(fmt::format("{}\n    after:\n      {}", failure.what(),
                              Join({lastActions.begin(), lastActions.end()}, "\n      ")));
}

void RandomPlayer::Act() {
    // The numbers are relative weights in menus and on the road. A tap has 600 of 1001 in menus,
    // about 60 percent; driving well has 170 of 587 on the road, about 29 percent, and 0 in menus.
    static constexpr Action actions[] = {
        {"tap", 600, 160, &RandomPlayer::Tap},
        {"double tap", 90, 30, &RandomPlayer::DoubleTap},
        {"two taps at once", 50, 30, &RandomPlayer::TapTwoAtOnce},
        {"tap anywhere", 30, 20, &RandomPlayer::TapAnywhere},
        {"hold", 20, 30, &RandomPlayer::Hold},
        {"drag", 100, 30, &RandomPlayer::Drag},
        {"scroll", 10, 5, &RandomPlayer::Scroll},
        {"key", 15, 15, &RandomPlayer::PressKey},
        {"Escape", 20, 15, &RandomPlayer::Escape},
        {"idle", 20, 5, &RandomPlayer::Idle},
        {"drive well", 0, 170, &RandomPlayer::DriveWell},
        {"drive wildly", 0, 30, &RandomPlayer::DriveWildly},
        {"resize", 10, 10, &RandomPlayer::Resize},
        {"lose focus", 10, 10, &RandomPlayer::LoseFocus},
        {"minimise", 8, 8, &RandomPlayer::Minimise},
        {"clock jump", 10, 8, &RandomPlayer::JumpClock},
        {"restart", 4, 3, &RandomPlayer::Restart},
        {"draw", 4, 8, &RandomPlayer::Draw},
    };

    if (!session.IsRunning()) session.Restart();
    const bool onTheRoad = IsOnTheRoad();
    std::vector<float> weights;
    for (const Action& action : actions) {
        weights.push_back(onTheRoad ? action.weightOnTheRoad : action.weightInMenus);
    }
    const Action& action = actions[Choose(weights)];

    // Taken before the action, so the time is counted for the scene it began in even if the action
    // leaves it.
    const std::string scene = Scenes::ActiveName();
    const double began = session.Seconds();
    Note(action.name);
    (this->*action.run)();
    // Mostly in the middle of whatever that set off.
    session.Wait(OneOf({0.0, 0.05, 0.15, 0.3, 0.5, 1.0}));
    secondsInScene[scene] += session.Seconds() - began;
    belongings.Check();
}

void RandomPlayer::ReturnToTitle() {
    if (!session.IsRunning()) session.Restart();
    isHeadingHome = true;
    const double limit = session.Seconds() + longestWayHome;
    while (Scenes::ActiveName() != titleScene) {
        if (session.Seconds() > limit) throw Failure("the title cannot be reached");
        Note("heading for the title");
        Tap();
        session.Wait(0.7);
        // It took the wrong button of the exit dialog.
        if (!session.IsRunning()) session.Restart();
    }
    isHeadingHome = false;
    belongings.Check();
}

Finger RandomPlayer::Aim(bool forDrag) {
    // The argument of value_or is evaluated first, so AnyPoint draws its two numbers even when a
    // spot was found.
    const Spot spot = ChooseSpot(forDrag).value_or(Spot{"nothing", AnyPoint()});
    ++touches[spot.path];
    lastActions.back() += ", " + spot.path;
    return {PointerEvent::mouse, spot.position};
}

std::optional<RandomPlayer::Spot> RandomPlayer::ChooseSpot(bool forDrag) {
    const auto handlers = forDrag ? FindHandlers<DragHandler>() : FindHandlers<PointerHandler>();
    std::vector<float> weights;
    for (const Ref<Transform>& handler : handlers) {
        const std::string path = handler->Path();
        const auto touched = touches.find(path);
        // Untouched gives 1, touched once 1/2, and seven times or more 1/8, so nothing is ruled
        // out for good.
        const float novelty = touched == touches.end() ? 1 : 1.f / std::min(touched->second + 1, 8);
        weights.push_back(isHeadingHome ? (LeadsHome(path) ? 20 : 1) : novelty);
    }

    const std::vector<ShownGraphic> shown = ShownGraphics();
    // A covered handler gets weight 0, which Choose passes over, so each is tried at most once.
    // With no handlers the loop is skipped, and the index 0 that Choose returns for an empty list
    // is never used.
    for (size_t untried = handlers.size(); untried > 0; --untried) {
        const size_t index = Choose(weights);
        const Transform& handler = *handlers[index];
        if (Obstacle(handler, shown).empty()) {
            return Spot{handler.Path(), RectOf(handler).ScreenRect().Centre()};
        }
        weights[index] = 0;
    }
    return std::nullopt;
}

void RandomPlayer::Note(const std::string& text) {
    lastActions.push_back(
        fmt::format("{:.2f} s in {}: {}", session.Seconds(), Scenes::ActiveName(), text));
    if (lastActions.size() > actionsRemembered) lastActions.pop_front();
}

std::string RandomPlayer::Summary() const {
    std::string text;
    for (const auto& [scene, seconds] : secondsInScene) {
        text += fmt::format("{:.0f} s in {}\n", seconds, scene);
    }
    for (const auto& [path, count] : touches) text += fmt::format("{} x {}\n", count, path);
    return text + "gained: " + belongings.Summary() + "\n";
}

// The standard distributions differ between libraries, and a seed should give the same run
// anywhere.
float RandomPlayer::Between(float low, float high) {
    // The upper 24 bits fit a float exactly, so the fraction stays below 1, whereas all 32 could
    // round up to it. A draw of 2^23 is one half and makes Between(1, 6) return 3.5.
    return low + (high - low) * static_cast<float>(generator() >> 8) / (1 << 24);
}

Vec2 RandomPlayer::AnyPoint() {
    return Screen::Size() * Vec2{Between(0, 1), Between(0, 1)};
}

size_t RandomPlayer::Choose(const std::vector<float>& weights) {
    float rest = Between(0, std::accumulate(weights.begin(), weights.end(), 0.f));
    // With weights 1, 0 and 3, a rest of 0.5 ends at index 0 and a rest of 2 at index 2. If
    // rounding leaves some rest after the last weight, the last positive one stands.
    size_t chosen = 0;
    for (size_t index = 0; index < weights.size() && rest >= 0; ++index) {
        if (weights[index] > 0) chosen = index;
        rest -= weights[index];
    }
    return chosen;
}

}  // namespace kerbside::playtest
