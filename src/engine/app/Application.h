#pragma once

#include "engine/base/Launch.h"
#include "engine/platform/WindowEvent.h"

namespace kerbside {

/// One run of the engine. Only one exists at a time, and it leaves nothing behind but stored data.
class Application {
public:
    /// The first scene is not loaded yet, so a tool can prepare the run.
    explicit Application(Launch launch);
    ~Application();
    Application(const Application&) = delete;

    void LoadFirstScene();

    /// Plays one frame that took `realSeconds`.
    void Step(double realSeconds);

    /// Takes an event from the window, or from a test. Input counts from the next frame on.
    void Handle(const WindowEvent& event);

    /// Opens the window and plays from the first scene, on the real clock, until something quits.
    /// Throws std::runtime_error, with a text for the player, when there can be no window.
    void Run();

private:
    /// Holds the game still, or lets it go on, as the window and the advertisements require.
    void UpdatePause();

    bool minimised = false;
    bool paused = false;
};

}  // namespace kerbside
