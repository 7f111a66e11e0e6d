#pragma once

#include "engine/base/Launch.h"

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

    /// Plays frames on the real clock until something quits.
    void Run();
};

}  // namespace kerbside
