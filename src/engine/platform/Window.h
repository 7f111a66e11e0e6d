#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/WindowEvent.h"

struct SDL_Window;
union SDL_Event;

namespace kerbside {

/// The game's window and its OpenGL ES 3.0 context, which is current for as long as it lives.
class Window {
public:
    /// Opens a resizable window. Throws `std::runtime_error`, with a text for the player, when
    /// there is no display or no suitable graphics driver.
    Window(const std::string& title, int width, int height);

    /// Makes a context that needs no display. It can draw only into targets of its own.
    struct Offscreen {};
    explicit Window(Offscreen);

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// What happened since the last call. The first call starts with the window's size.
    std::vector<WindowEvent> TakeEvents();

    /// Shows the frame, and waits for the display's refresh or, where the driver does not, for the
    /// rest of a sixtieth of a second.
    void Present();

    /// Whether the screen may go to sleep while the player does nothing.
    static void AllowSleep(bool allowed);

private:
    void Open(const std::string& title, int width, int height, std::uint32_t flags);
    void Close();
    [[noreturn]] void Fail(const std::string& what);

    std::optional<WindowEvent> Translate(const SDL_Event& event);
    PointerEvent TranslateFinger(const SDL_Event& event, PointerEvent::Phase phase);
    Vec2 ToPixels(int x, int y) const;
    std::chrono::microseconds ShortestFrame() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    ResizeEvent size;
    std::vector<std::optional<std::int64_t>> fingers;  ///< The system's id for each pointer.

    bool synchronised = false;  ///< Whether the driver has agreed to wait for the display.
    std::chrono::steady_clock::time_point lastFrame;
};

/// Whether a `KeyEvent` can carry that name.
bool IsKeyName(const std::string& name);

}  // namespace kerbside
