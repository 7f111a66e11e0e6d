/*
 * Opens an SDL window with an OpenGL ES context, turns SDL's events into the engine's own and
 * paces the frames. Both constructors go through Open, and a failure goes through Fail, which
 * closes what was opened and throws. TakeEvents records the drawable size before it translates
 * anything, because the conversions to pixels scale by it.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

namespace kerbside {
namespace {

using namespace std::chrono_literals;
using Phase = PointerEvent::Phase;

/// The software rasteriser frees its working memory after every frame. Handing that back to the
/// system each time would double the frame time.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
}

/// Keeps every library loaded so far, the graphics driver's among them, until the process ends.
/// Closing the window would unload the driver only for the next window to load it again, and the
/// memory that the driver keeps for good would then be reported as leaked.
void KeepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (*library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

Window::Window(const std::string& title, int width, int height) {
    // Otherwise SDL would report a touch a second time as the mouse, and one finger would act as
    // two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_VideoInit(nullptr) != 0) Fail("There is no display to open a window on");

    // With no display SDL settles for a driver that shows nothing, and does not say so.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy") {
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("There is no display to open a window on");
    }

    Open(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window, 400, 240);
    synchronised = SDL_GL_SetSwapInterval(1) == 0;
}

Window::Window(Offscreen) {
    if (SDL_VideoInit("offscreen") != 0) Fail("Drawing without a display is not possible");
    Open("", 16, 16, SDL_WINDOW_HIDDEN);
}

Window::~Window() {
    Close();
}

void Window::Open(const std::string& title, int width, int height, std::uint32_t flags) {
    KeepFreedMemory();
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, flags | SDL_WINDOW_OPENGL);
    if (!window) Fail("The window could not be opened");
    context = SDL_GL_CreateContext(window);
    if (!context) Fail("The graphics driver does not offer OpenGL ES 3.0");
    // By now the context has brought in the driver's libraries; an earlier call would miss them.
    KeepLibrariesLoaded();
}

// Copes with a half-opened window, since Fail calls it from within a constructor, after which the
// destructor does not run.
void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_VideoQuit();
}

void Window::Fail(const std::string& what) {
    // Taken before Close, whose SDL calls may replace the error text.
    const std::string message = what + " (" + SDL_GetError() + ").";
    Close();
    throw std::runtime_error(message);
}

std::vector<WindowEvent> Window::TakeEvents() {
    std::vector<WindowEvent> events;

    // Brings the window up to date before its size is asked for. The stored size starts as 0 by 0,
    // so the first call reports one.
    SDL_PumpEvents();
    ResizeEvent now;
    SDL_GL_GetDrawableSize(window, &now.width, &now.height);
    if (now.width != size.width || now.height != size.height) events.emplace_back(size = now);

    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = Translate(event)) events.push_back(std::move(*translated));
    }
    return events;
}

std::optional<WindowEvent> Window::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return QuitEvent{};
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return KeyEvent{SDL_GetKeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN,
                            event.key.repeat != 0};
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_MOUSEMOTION:
            return PointerEvent{Phase::Move, ToPixels(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return {};
            return PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                                ToPixels(event.button.x, event.button.y)};
        case SDL_MOUSEWHEEL:
            return WheelEvent{ToPixels(event.wheel.mouseX, event.wheel.mouseY),
                              {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN: return TranslateFinger(event, Phase::Down);
        case SDL_FINGERMOTION: return TranslateFinger(event, Phase::Move);
        case SDL_FINGERUP: return TranslateFinger(event, Phase::Up);
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: return FocusEvent{true};
                case SDL_WINDOWEVENT_FOCUS_LOST: return FocusEvent{false};
                case SDL_WINDOWEVENT_MINIMIZED: return PauseEvent{true};
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED: return PauseEvent{false};
                default: return {};
            }
        default: return {};
    }
}

// Gives a finger the lowest free pointer number for as long as it touches. With A and B down as 1
// and 2, lifting A empties its slot, so the next finger becomes 1 while B stays 2. SDL measures y
// downwards from 0 to 1: 0.25 in a height of 800 gives 600.
PointerEvent Window::TranslateFinger(const SDL_Event& event, Phase phase) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    auto slot = std::find(fingers.begin(), fingers.end(), finger.fingerId);
    if (slot == fingers.end()) slot = std::find(fingers.begin(), fingers.end(), std::nullopt);
    if (slot == fingers.end()) slot = fingers.emplace(slot);
    *slot = phase == Phase::Up ? std::nullopt : std::optional(finger.fingerId);

    return {phase,
            {finger.x * size.width, (1 - finger.y) * size.height},
            PointerEvent::mouse + 1 + static_cast<int>(slot - fingers.begin())};
}

// SDL counts mouse positions from the top left in window units, which can be coarser than pixels.
// The half aims at a unit's middle: with 800 by 600 units and 1600 by 1200 pixels, (0, 0) becomes
// (1, 1199).
Vec2 Window::ToPixels(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return {(x + 0.5f) * size.width / width, (height - y - 0.5f) * size.height / height};
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
    // With a limit of 16 ms and the last frame at 100, a frame done at 105 waits until 116. One
    // done at 130 does not wait, and the next counts from 130, so lost time is not made up.
    lastFrame = std::max(std::chrono::steady_clock::now(), lastFrame + ShortestFrame());
    std::this_thread::sleep_until(lastFrame);
}

std::chrono::microseconds Window::ShortestFrame() const {
    SDL_DisplayMode mode{};
    // Asked for every frame, so that the limit follows the window to another display. If SDL
    // cannot tell, the rate stays 0 and selects the sixtieth of a second. At 60 Hz the limit is
    // 15833 microseconds.
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    if (!synchronised || mode.refresh_rate <= 0) return 1'000'000us / 60;

    // A little under one refresh: it holds back only a driver that promised to wait and does not.
    return 950'000us / mode.refresh_rate;
}

void Window::AllowSleep(bool allowed) {
    if (allowed) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

bool IsKeyName(const std::string& name) {
    // The name must survive the trip to a key and back: SDL finds a key for "w" but calls it "W",
    // so "w" is refused. An unknown name comes back empty.
    return name == SDL_GetKeyName(SDL_GetKeyFromName(name.c_str())) && !name.empty();
}

}  // namespace kerbside
