#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/base/TemporaryFolder.h"

namespace kerbside::playtest {

/// The real game on a virtual clock, over one or more launches on the same data.
class Session {
public:
    /// With no `home`, the data folders start empty and are removed afterwards.
    explicit Session(const std::optional<std::filesystem::path>& home = {});
    ~Session();

    /// From the project's first scene unless one is named.
    void Start(const std::string& scene = {});
    void Restart();
    /// Quits, and throws a Failure if that gives a fault.
    void Finish();

    /// Plays one frame. A fault throws a Failure. Once the game has quit, only time passes.
    void Step();
    void Wait(double seconds);
    /// As if it had come from the window.
    void Send(const WindowEvent& event) { application->Handle(event); }
    /// Returns whether the condition came to hold in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds);
    void ThrowIfFaulted();

    /// Runs `setUp` now, and again before the first scene of each later launch.
    void OnEveryLaunch(std::function<void()> setUp);

    /// False before the first start, and once the game has quit.
    bool IsRunning() const { return hasStarted; }
    /// Played over all launches.
    double Seconds() const { return secondsPlayed; }

    /// Of this launch.
    const std::vector<std::string>& LogLines() const { return logLines; }

    Launch launch;  ///< For later launches.
    double framesPerSecond = 60;
    /// Around each frame that the game plays.
    std::function<void()> beforeFrame, afterFrame;

private:
    void Relaunch();

    TemporaryFolder emptyHome;
    std::vector<std::function<void()>> setUps;
    std::vector<std::string> logLines;
    std::optional<std::string> firstFault;
    std::optional<Application> application;
    double secondsPlayed = 0;
    bool hasStarted = false;  ///< This launch.
    bool hasEverStarted = false;
};

}  // namespace kerbside::playtest
