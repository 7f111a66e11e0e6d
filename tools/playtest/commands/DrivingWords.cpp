#include <fmt/core.h>

#include "playtest/Language.h"
#include "playtest/driver/TestDriver.h"

namespace kerbside::playtest {
namespace {

constexpr double longestDrive = 900;

void Drive(Session& session, Line& line) {
    const bool untilOver = line.AtEnd();
    const Language::Test arrived =
        line.Accept("until") ? Language::Get().ReadCondition(session, line) : nullptr;
    const bool timed = !untilOver && !arrived;
    const double seconds = timed ? line.Number() : longestDrive;

    TestDriver driver;
    const bool ended = session.RunUntil(
        [&] {
            if (TestDriver::IsLevelOver() || (arrived && arrived())) return true;
            driver.Drive();
            return false;
        },
        seconds);
    if (!ended && !timed) throw Failure(fmt::format("still driving after {} s", seconds));
    if (arrived && !arrived()) throw Failure("the level ended first");
    if (!TestDriver::IsLevelOver()) return;

    // The advertisement that follows a win comes a frame later.
    do {
        session.Step();
    } while (TestDriver::TapAdvertisementAway());
}

}  // namespace

void AddDrivingWords(Language& language) {
    language.commands["drive"] = Drive;
}

}  // namespace kerbside::playtest
