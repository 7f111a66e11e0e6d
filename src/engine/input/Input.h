#pragma once

#include <span>
#include <string_view>

#include "engine/platform/WindowEvent.h"

namespace kerbside {

/// What the player's hands are doing in this frame. Positions are pixels from the bottom left
/// corner, keys are named as in KeyEvent, and the mouse counts as a touch while its button is down.
class Input {
public:
    static bool KeyHeld(std::string_view key);
    /// Whether it went down in this frame, even if it is already up again.
    static bool KeyPressed(std::string_view key);
    static bool BackPressed() { return KeyPressed("Escape"); }
    static bool BackReleased();

    /// From the left and right arrows or A and D: -1, 0 or 1.
    static float HorizontalKeys();
    /// From the down and up arrows or S and W: -1, 0 or 1.
    static float VerticalKeys();

    static int TouchCount();
    /// Whether a touch began in this frame.
    static bool PointerPressed();
    /// Where a pointer was last seen.
    static Vec2 PointerPosition();
    /// How far the oldest touch moved in this frame.
    static Vec2 DragDelta();
    /// Notches in this frame; positive to the right and away from the player.
    static Vec2 WheelDelta();

    /// Gravity in the device's axes, in g. Holding a steering key leans it 30 degrees that way.
    static Vec3 Acceleration();

    /// Hides the keys from everything but `Events`, from the next frame on, while text is typed.
    static void SetTyping(bool typing);

    /// Everything that arrived for this frame, in order.
    static std::span<const WindowEvent> Events();

    /// Queues an event, from the window or a test, for the next frame.
    static void Post(WindowEvent event);
    static void BeginFrame();
};

}  // namespace kerbside
