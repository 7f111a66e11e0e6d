/*
 * Carries out the random player's actions, mostly by sending pointer, key and window events to the
 * session at places and times drawn from the generator. Act has noted the action's name before it
 * runs one of these, and Aim and Press add their targets and keys to that note.
 */
#include "engine/base/Calendar.h"
#include "engine/base/PerRun.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "level/rule/CarParkGameRule.h"
#include "playtest/driver/TestDriver.h"
#include "playtest/random/RandomPlayer.h"

namespace kerbside::playtest {

using namespace std::chrono_literals;
using Phase = PointerEvent::Phase;

void RandomPlayer::TapAt(const Finger& finger) {
    finger.Send(session, Phase::Down);
    finger.Send(session, Phase::Up);
}

void RandomPlayer::Tap() {
    TapAt(Aim());
}

void RandomPlayer::DoubleTap() {
    const Finger finger = Aim();
    TapAt(finger);
    session.Wait(OneOf({0.0, 0.1}));
    TapAt(finger);
}

void RandomPlayer::TapTwoAtOnce() {
    const Finger first{1, Aim().position};
    const Finger second{2, Aim().position};
    // Both fingers go down before either comes up; otherwise these would be two taps in turn.
    for (const Phase phase : {Phase::Down, Phase::Up}) {
        session.Send(PointerEvent{phase, first.position, first.pointer});
        second.Send(session, phase);
    }
}

void RandomPlayer::TapAnywhere() {
    TapAt({PointerEvent::mouse, AnyPoint()});
}

/// Meanwhile the other hand taps something, which may take the held thing away.
void RandomPlayer::Hold() {
    // Uses id 1 in place of the mouse id that Aim gives, since the Tap below presses with that
    // one.
    const Finger held{1, Aim().position};
    held.Send(session, Phase::Down);
    session.Wait(Between(0, 1));
    Tap();
    session.Wait(Between(0, 2));
    held.Send(session, Phase::Up);
}

void RandomPlayer::Drag() {
    Finger finger = Aim(OneOf({true, true, false}));
    // On a screen 1280 wide the sideways part is up to 640 either way, and the factor 3 makes that
    // 1920, well past the edge.
    const Vec2 distance = (AnyPoint() - Screen::Size() / 2.f) * OneOf({0.3f, 1.f, 3.f});
    finger.Send(session, Phase::Down);
    finger.Slide(session, distance, OneOf({1, 3, 20}));
    session.Wait(OneOf({0.0, 0.3}));
    finger.Send(session, Phase::Up);
}

void RandomPlayer::Scroll() {
    session.Send(WheelEvent{Aim(true).position, {Between(-5, 5), Between(-5, 5)}});
    session.Step();
}

void RandomPlayer::Press(const std::string& key, double seconds) {
    lastActions.back() += ", " + key;
    session.Send(KeyEvent{key, true});
    // Comes before the wait, so that a press of 0 seconds still has a step between down and up.
    session.Step();
    session.Wait(seconds);
    session.Send(KeyEvent{key, false});
    session.Step();
}

void RandomPlayer::PressKey() {
    const std::string letter(1, static_cast<char>('A' + generator() % 26));
    const std::string named = OneOf({"Space", "Return", "Tab", "Backspace", "Left", "Down", "F12"});
    Press(OneOf({letter, named}), OneOf({0.0, 0.5}));
}

void RandomPlayer::Escape() {
    Press("Escape", 0);
}

void RandomPlayer::Idle() {
    session.Wait(Between(1, 6));
}

void RandomPlayer::DriveWell() {
    // Made anew for each go, so it plans from the level as it now stands, and it lets go of the
    // controls on return.
    TestDriver driver;
    const auto drive = [&]() {
        driver.Drive();
        // IsLevelOver is false when no level is running, so the second test is what ends the drive
        // once the level has been left.
        return TestDriver::IsLevelOver() || !CarParkGameRule::single;
    };
    if (session.RunUntil(drive, OneOf({5, 20, 60, 120}))) lastActions.back() += ", to the end";
}

void RandomPlayer::DriveWildly() {
    // W is listed twice, which gives it half of the draws.
    const std::string pedal = OneOf({"W", "W", "Up", "S"});
    session.Send(KeyEvent{pedal, true});
    for (int swerve = 0; swerve < 3; ++swerve) {
        session.Wait(Between(0, 2));
        Press(OneOf({"A", "D", "Space"}), Between(0, 1.5f));
    }
    session.Send(KeyEvent{pedal, false});
}

void RandomPlayer::Resize() {
    // The type is spelled out because nested braces give the template nothing to deduce it from.
    const ResizeEvent size = OneOf<ResizeEvent>(
        {{1280, 720}, {1920, 1080}, {1024, 768}, {400, 240}, {600, 1000}, {2560, 400}});
    session.Send(size);
    session.Step();
}

/// With a finger and a key down, whose releases go to some other window.
void RandomPlayer::LoseFocus() {
    Aim().Send(session, Phase::Down);
    session.Send(KeyEvent{"W", true});
    session.Send(FocusEvent{false});
    session.Wait(Between(0, 2));
    session.Send(FocusEvent{true});
}

void RandomPlayer::Minimise() {
    session.Send(FocusEvent{false});
    session.Send(PauseEvent{true});
    session.Wait(Between(0, 2));
    if (OneOf({true, false})) JumpClock();
    session.Send(PauseEvent{false});
    session.Send(FocusEvent{true});
}

void RandomPlayer::JumpClock() {
    // Three of the ten entries are 24 hours, so a jump of one day ahead is the likeliest.
    const auto jump = OneOf<std::chrono::seconds>(
        {90s, 2h, 24h, 24h, 24h, 72h, std::chrono::years(40), -1h, -24h, -std::chrono::years(40)});
    // Within the centuries that a computer's clock can be set to.
    const auto moment = std::chrono::floor<std::chrono::seconds>(Calendar::Now()) + jump;
    // From the year 2000, a jump 40 years back would land near 1960 and is held at 1 January 1970.
    Calendar::Set(std::clamp<std::chrono::sys_seconds>(moment, std::chrono::sys_days(1970y / 1 / 1),
                                                       std::chrono::sys_days(2200y / 1 / 1)));
}

// The player's belongings outlive the restart, so the check in Act then compares the save with
// what was owned before it.
void RandomPlayer::Restart() {
    session.Restart();
}

void RandomPlayer::Draw() {
    PerRun<Display>().Capture();
}

}  // namespace kerbside::playtest
