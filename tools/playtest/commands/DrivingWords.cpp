/*
 * Drives the vehicle through a level for a script, in one of two ways. Both commands give
 * session.RunUntil a test that also moves the driver on, and that ends the run once the level is
 * over. A run that outlasts its limit becomes a Failure unless the script itself gave the time.
 * After a finished level, both step on through any advertisement.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/physics/Car.h"
#include "level/rule/CarParkGameRule.h"
#include "playtest/Language.h"
#include "playtest/driver/Newcomer.h"
#include "playtest/driver/TestDriver.h"

namespace kerbside::playtest {
namespace {

// Seconds. It applies where the script gives no time, so a driver that gets stuck ends in a
// Failure instead of running on for ever.
constexpr double longestDrive = 900;

void Drive(Session& session, Line& line) {
    // `drive` runs to the level's end, `drive until CONDITION` until the condition holds, and
    // `drive 20` for at most 20 s.
    const bool untilOver = line.AtEnd();
    const Language::Test arrived =
        line.Accept("until") ? Language::Get().ReadCondition(session, line) : nullptr;
    const bool timed = !untilOver && !arrived;
    const double seconds = timed ? line.Number() : longestDrive;

    TestDriver driver;
    const bool ended = session.RunUntil(
        [&] {
            // Tested before driving, so no more input is given once the level is over or the
            // condition holds.
            if (TestDriver::IsLevelOver() || (arrived && arrived())) return true;
            driver.Drive();
            return false;
        },
        seconds);
    // Running out of time is a normal end for `drive 20`, but the other two forms were waiting for
    // something that did not come.
    if (!ended && !timed) throw Failure(fmt::format("still driving after {} s", seconds));
    // The run also stops when the level does, so the condition is asked once more to tell the two
    // apart.
    if (arrived && !arrived()) throw Failure("the level ended first");
    if (!TestDriver::IsLevelOver()) return;

    // The advertisement that follows a win comes a frame later.
    do {
        session.Step();
    } while (TestDriver::TapAdvertisementAway());
}

/// Drives as a newcomer at the keyboard until the level ends, and fails at the first thing solid
/// that the vehicle touches. It prints how it went.
void DriveAsNewcomer(Session& session, Line& line) {
    const bool timed = !line.AtEnd();
    const double seconds = timed ? line.Number() : longestDrive;
    Newcomer newcomer;
    bool touched = false;
    const bool ended = session.RunUntil(
        [&] {
            newcomer.Drive();
            const Bumps* bumps = newcomer.Contacts();
            touched = bumps && bumps->Count() > 0;
            return touched || TestDriver::IsLevelOver();
        },
        seconds);
    const Bumps* bumps = newcomer.Contacts();
    const int contacts = bumps ? bumps->Count() : 0;
    const Ref<CarParkGameRule> rule = CarParkGameRule::single;
    // The lower bound of 0.001 minutes keeps the rate below from dividing by zero when the
    // newcomer has not driven at all.
    const double minutes = std::max(newcomer.SecondsAtTheWheel() / 60, 1e-3);
    fmt::print("newcomer: {} in {}, {:.1f} s left, {} contacts, {:.0f} keys a minute\n",
               rule && rule->iswin ? "won" : "not won",
               rule && rule->userCar ? rule->userCar->GetObject().Name() : "no vehicle",
               rule ? rule->time : 0.f, contacts, newcomer.KeyPresses() / minutes);
    // Thrown after the summary is printed, so that a failed run still tells how it went.
    if (touched) throw Failure("the vehicle touched " + bumps->Touched().front());
    if (!ended && !timed) throw Failure(fmt::format("still driving after {} s", seconds));
    if (!TestDriver::IsLevelOver()) return;
    do {
        session.Step();
    } while (TestDriver::TapAdvertisementAway());
}

}  // namespace

void AddDrivingWords(Language& language) {
    language.commands["drive"] = Drive;
    language.commands["newcomer"] = DriveAsNewcomer;
}

}  // namespace kerbside::playtest
