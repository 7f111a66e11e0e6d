/*
 * Gathers window events into a snapshot that holds for one frame. Post only queues an event;
 * BeginFrame makes the queue current, resets what lasts a single frame and passes each event, in
 * order, to the Take overload for its type. The getters read the result from the one InputState
 * that PerRun hands out, so their answers change only in BeginFrame.
 */
#include "engine/input/Input.h"

#include <set>
#include <utility>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/base/Time.h"

namespace kerbside {
namespace {

constexpr float fullTilt = 0.5f;
constexpr float tiltPerSecond = 2;

struct Touch {
    int pointer = 0;
    Vec2 position;
};

struct InputState {
    std::vector<WindowEvent> queued;
    std::vector<WindowEvent> events;
    std::set<std::string, std::less<>> heldKeys;
    std::set<std::string, std::less<>> pressedKeys;
    std::vector<Touch> touches;  ///< Oldest first.
    bool backReleased = false;
    bool pointerPressed = false;
    Vec2 pointerPosition;
    Vec2 dragDelta;
    Vec2 wheelDelta;
    float tilt = 0;
    bool typing = false;

    // A release counts even while typing, so a key held since before cannot stick. An Escape that
    // went down while typing was never held, so its release leaves backReleased alone.
    void Take(const KeyEvent& event) {
        if (!event.down) {
            if (heldKeys.erase(event.key) && event.key == "Escape") backReleased = true;
        } else if (!typing && !event.repeat) {
            heldKeys.insert(event.key);
            pressedKeys.insert(event.key);
        }
    }

    void Take(const PointerEvent& event) {
        pointerPosition = event.position;
        const auto touch = std::ranges::find(touches, event.pointer, &Touch::pointer);
        if (touch != touches.end()) {
            // Must run before the stored position is overwritten. Moves from x 10 to 14 to 19 in
            // one frame add up to 9. Later touches keep their positions current too, so when the
            // oldest lifts, the next takes over without a jump.
            if (touch == touches.begin()) dragDelta += event.position - touch->position;
            touch->position = event.position;
            if (event.phase == PointerEvent::Phase::Up) touches.erase(touch);
        } else if (event.phase == PointerEvent::Phase::Down) {
            touches.push_back({event.pointer, event.position});
            pointerPressed = true;
        }
    }

    void Take(const WheelEvent& event) { wheelDelta += event.notches; }

    /// The releases go to whichever window has the focus by then.
    void Take(const FocusEvent& event) {
        if (event.focused) return;
        heldKeys.clear();
        touches.clear();
    }

    // Lets std::visit compile for the event types that have no overload of their own.
    void Take(const auto&) {}
};

InputState& State() {
    return PerRun<InputState>();
}

float EitherHeld(std::string_view key, std::string_view other) {
    return Input::KeyHeld(key) || Input::KeyHeld(other) ? 1 : 0;
}

}  // namespace

bool Input::KeyHeld(std::string_view key) {
    return State().heldKeys.contains(key);
}
bool Input::KeyPressed(std::string_view key) {
    return State().pressedKeys.contains(key);
}
bool Input::BackReleased() {
    return State().backReleased;
}

float Input::HorizontalKeys() {
    return EitherHeld("Right", "D") - EitherHeld("Left", "A");
}
float Input::VerticalKeys() {
    return EitherHeld("Up", "W") - EitherHeld("Down", "S");
}

int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}
bool Input::PointerPressed() {
    return State().pointerPressed;
}
Vec2 Input::PointerPosition() {
    return State().pointerPosition;
}
Vec2 Input::DragDelta() {
    return State().dragDelta;
}
Vec2 Input::WheelDelta() {
    return State().wheelDelta;
}

Vec3 Input::Acceleration() {
    const float tilt = State().tilt;
    // Keeps the vector at length 1: a full tilt of 0.5 gives y = -0.866.
    return {tilt, -std::sqrt(1 - tilt * tilt), 0};
}

void Input::SetTyping(bool typing) {
    State().typing = typing;
}

std::span<const WindowEvent> Input::Events() {
    // The span views this vector, so it must not be kept past the next BeginFrame.
    return State().events;
}

void Input::Post(WindowEvent event) {
    State().queued.push_back(std::move(event));
}

void Input::BeginFrame() {
    InputState& state = State();
    state.events = std::exchange(state.queued, {});
    state.pressedKeys.clear();
    state.backReleased = state.pointerPressed = false;
    state.dragDelta = state.wheelDelta = {};
    for (const WindowEvent& event : state.events) {
        std::visit([&](const auto& specific) { state.Take(specific); }, event);
    }
    // Comes after the events so that this frame's keys count. From rest to full tilt takes 0.5 / 2
    // = 0.25 seconds.
    state.tilt =
        MoveTowards(state.tilt, HorizontalKeys() * fullTilt, tiltPerSecond * Time::UnscaledDelta());
}

}  // namespace kerbside
