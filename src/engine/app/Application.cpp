/*
 * Runs the game from opening its window until it quits. Run hands window events to Handle and the
 * elapsed real time to Step, which does one frame in a fixed order: input, physics, component
 * hooks, tweens, drawing, then saving and scene changes. UpdatePause halts game frames while the
 * window is minimised or an ad shows.
 */
#include "engine/app/Application.h"

#include <chrono>

#include <malloc.h>

#include "engine/ads/AdCard.h"
#include "engine/app/Register.h"
#include "engine/audio/Audio.h"
#include "engine/base/PerRun.h"
#include "engine/base/Quit.h"
#include "engine/base/Time.h"
#include "engine/content/Scenes.h"
#include "engine/input/Input.h"
#include "engine/net/Transfer.h"
#include "engine/physics/Physics.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/scene/Project.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"

namespace kerbside {

Application::Application(Launch launch) {
    // The heap keeps what is freed (see the window), with the heap of the thread that took it.
    // Threads that come and go, such as those that make pictures side by side, would each leave a
    // heap of their own behind, so all threads share one.
    mallopt(M_ARENA_MAX, 1);
    // Comes before the launch settings are stored, so that they belong to the new run.
    EndRun();
    PerRun<Launch>() = std::move(launch);
    RegisterEngine(TypeRegistry::Global());
    PerRun<Display>().drawInterface = &Canvas::DrawAll;
    PerRun<Display>().drawFront = &Canvas::DrawFront;
    *Control::playClick = [] { PerRun<Audio>().Play("Click"); };
}

Application::~Application() {
    Quit();
    World& world = World::Current();
    world.Broadcast([](Component& component) { component.OnApplicationQuit(); });
    world.ClearAll();
    // Follows the quit hooks and the clearing of the world, so that preferences written there are
    // saved as well.
    Preferences::Commit();
    EndRun();
}

void Application::LoadFirstScene() {
    // The letters are pictured while the scene is read.
    Text::PrepareFont();
    const std::string& chosen = Launch::Current().firstScene;
    Scenes::Load(chosen.empty() ? Scenes::NameAt(0) : chosen);
    // Step advances scenes only at the end of a frame, so the first one is brought in here.
    Scenes::Advance();
}

void Application::Step(double realSeconds) {
    World& world = World::Current();
    Scheduler& scheduler = PerRun<Scheduler>();

    // An ad may have opened or closed since the last frame.
    UpdatePause();
    if (paused) {
        Time::Skip(realSeconds);
        if (!minimised) {
            Input::BeginFrame();
            // Paused but not minimised means that an ad is showing, as UpdatePause has just
            // checked.
            AdCard::Showing()->PlayFrame();
        }
        PerRun<Display>().Present();
        return;
    }

    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    Transfer::UpdateAll();
    world.StartNewcomers();

    // Runs as often as the physics clock asks, which may be several times in a frame or not at
    // all.
    while (Time::NextPhysicsStep()) {
        world.RunHook(Type::PhysicsStep);
        PerRun<Physics>().Step();
    }
    PerRun<Physics>().Interpolate();

    PerRun<PointerRouter>().Update();
    world.RunHook(Type::Frame);
    scheduler.RunDue();
    tween::Update();
    world.RunHook(Type::LateFrame);
    if (Audio* audio = PerRunIfUsed<Audio>()) audio->Update();
    PerRun<Display>().Present();

    scheduler.RunEndOfFrame();
    world.FinishFrame();
    // Scenes change after the frame is finished, so no hook of this frame runs in a new scene.
    const bool isSceneChanged = Scenes::Advance();
    Preferences::Commit();
    if (isSceneChanged) Preferences::FoldJournal();
}

void Application::UpdatePause() {
    // Components hear only of real changes: minimising the window while an ad shows sends no
    // second pause.
    if (paused == (minimised || AdCard::Showing())) return;
    paused = !paused;
    PerRun<Audio>().SetSuspended(paused);
    World::Current().Broadcast([&](Component& component) { component.OnApplicationPause(paused); });
    // Saves what components wrote in answer to the pause, since no frame will commit it while
    // paused.
    Preferences::Commit();
}

void Application::Handle(const WindowEvent& event) {
    World& world = World::Current();
    if (const auto* size = std::get_if<ResizeEvent>(&event)) {
        Screen::Resize(size->width, size->height);
    } else if (const auto* focus = std::get_if<FocusEvent>(&event)) {
        world.Broadcast(
            [&](Component& component) { component.OnApplicationFocus(focus->focused); });
    } else if (const auto* pause = std::get_if<PauseEvent>(&event)) {
        minimised = pause->paused;
        UpdatePause();
    } else if (std::holds_alternative<QuitEvent>(event)) {
        Quit();
    }
    // Input gets every event, including those dealt with above.
    Input::Post(event);
}

void Application::Run() {
    Display& display = PerRun<Display>();
    display.OpenWindow(Project::Current().settings["productName"].AsText());
    // Handles events from opening the window, such as a resize, before the first scene loads.
    for (const WindowEvent& event : display.TakeEvents()) Handle(event);
    LoadFirstScene();

    using Clock = std::chrono::steady_clock;
    // The clock starts after loading, so the first step does not count the time that took.
    for (Clock::time_point last = Clock::now(); !IsQuitting();) {
        for (const WindowEvent& event : display.TakeEvents()) Handle(event);
        const Clock::time_point now = Clock::now();
        Step(std::chrono::duration<double>(now - last).count());
        last = now;
    }
}

}  // namespace kerbside
