/*
 * Plays the game frame by frame in this process and swaps in a new application for each launch.
 * Start, Wait and RunUntil all advance through Step, which runs the hooks, counts the time and
 * relaunches when the game quits. A log listener stores a fault where it happens, and
 * ThrowIfFaulted raises it later, outside the game's own code.
 */
#include "playtest/Session.h"

#include <thread>
#include <utility>

#include "engine/base/Calendar.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Quit.h"
#include "engine/net/Transfer.h"
#include "engine/video/VideoPlayer.h"
#include "game/Game.h"
#include "playtest/Line.h"

namespace kerbside::playtest {

using namespace std::chrono_literals;

Session::Session(const std::optional<std::filesystem::path>& home) {
    RegisterGame();
    launch.assetFolders = {Launch::ShippedAssets()};
    launch.folders = UserFolders::UnderHome(home.value_or(emptyHome.Path()), gameName);
    launch.calendarStart = std::chrono::sys_days(2027y / 3 / 1) + 9h;
    Relaunch();
}

Session::~Session() {
    application.reset();
}

void Session::Relaunch() {
    // The calendar is read before the old application goes, so game time carries on across
    // launches.
    if (application)
        launch.calendarStart = std::chrono::floor<std::chrono::seconds>(Calendar::Now());
    application.reset();
    application.emplace(launch);
    hasStarted = false;
    Log::AddListener([this](Log::Level level, const std::string& line) {
        logLines.push_back(line);
        if (level == Log::Level::Fault && !firstFault) firstFault = line;
    });
    // The listener is already in place, so faults logged by a set-up are caught too.
    for (const auto& setUp : setUps) setUp();
}

void Session::Start(const std::string& scene) {
    // The first start uses the application that the constructor made.
    if (hasStarted) Relaunch();
    hasStarted = true;
    if (std::exchange(hasEverStarted, true)) logLines.clear();
    PerRun<Launch>().firstScene = launch.firstScene = scene;
    application->LoadFirstScene();
    Step();
}

void Session::Restart() {
    Start(launch.firstScene);
}

void Session::Finish() {
    Relaunch();
    ThrowIfFaulted();
}

void Session::Step() {
    // Servers and video decoders work on the real clock, so the game must not run ahead of it.
    if (Transfer::AnyUnderWay() || VideoPlayer::AnyBuffering())
        std::this_thread::sleep_for(1s / framesPerSecond);
    if (beforeFrame) beforeFrame();
    application->Step(1 / framesPerSecond);
    secondsPlayed += 1 / framesPerSecond;
    if (afterFrame) afterFrame();
    // An application without a scene takes its place, through which the save can still be read.
    if (IsQuitting()) Relaunch();
    ThrowIfFaulted();
}

void Session::Wait(double seconds) {
    // Rounds to whole frames: at 60 a second, 0.01 seconds plays one frame and 0.008 none.
    for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames) Step();
}

bool Session::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once after the last, so zero seconds still
    // tests it once.
    for (long frames = std::lround(seconds * framesPerSecond); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Session::ThrowIfFaulted() {
    // Taking the fault out means that it is thrown once and the session can go on.
    if (const auto fault = std::exchange(firstFault, {})) throw Failure("fault: " + *fault);
}

void Session::OnEveryLaunch(std::function<void()> setUp) {
    setUps.emplace_back(std::move(setUp))();
}

}  // namespace kerbside::playtest
