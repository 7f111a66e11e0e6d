#pragma once

#include <string>
#include <variant>

#include "engine/math/Vector.h"

namespace kerbside {

struct KeyEvent {
    std::string key;  ///< As SDL names it: "W", "Left", "Space", "Escape", "Backspace".
    bool down = true;
    bool repeat = false;  ///< Sent again because the key is being held.
};

/// A finger, or the mouse with its left button. The mouse also moves while it is up.
struct PointerEvent {
    enum class Phase { Down, Move, Up };
    static constexpr int mouse = 0;

    Phase phase = Phase::Move;
    Vec2 position{};  ///< Pixels from the bottom left corner.
    int pointer = mouse;
};

struct TextEvent {
    std::string text;  ///< UTF-8.
};

struct WheelEvent {
    Vec2 position{};  ///< Of the mouse.
    Vec2 notches{};   ///< Positive to the right and away from the player.
};

struct FocusEvent {
    bool focused = true;
};

/// The window was minimised, or came back.
struct PauseEvent {
    bool paused = true;
};

struct ResizeEvent {
    int width = 0;  ///< Pixels.
    int height = 0;
};

struct QuitEvent {};

using WindowEvent = std::variant<KeyEvent, PointerEvent, TextEvent, WheelEvent, FocusEvent,
                                 PauseEvent, ResizeEvent, QuitEvent>;

}  // namespace kerbside
