/*
 * Update walks the frame's events in order, and Route brings the pointer's track up to date,
 * hit-tests its position and passes it through hover, press, drag and release. The handlers found
 * at the press are stored in the track, so the later calls reach the same components even when the
 * pointer has left them. Send makes the calls, and passes over components that have gone since.
 */
#include "engine/ui/PointerRouter.h"

#include <utility>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace kerbside {
namespace {

using Handlers = std::vector<Ref<Component>>;

constexpr float dragThreshold = 0.014f;  ///< In screen heights.
constexpr double restTime = 0.1;         ///< Seconds after which a still pointer has no speed left.

enum class Search { NearestObject, AllObjects };

template <class Handler>
Handlers HandlersAbove(const PointerRouter::Hit& hit, Search search = Search::NearestObject) {
    Handlers handlers;
    // A locked graphic still takes the hit but yields no handlers, so it shields whatever lies
    // behind it.
    if (!hit.graphic || !hit.interactable) return handlers;
    for (Ref<Transform> node = hit.graphic->GetTransform(); node; node = node->Parent()) {
        for (const auto& component : node->GetObject().Components()) {
            if (component->IsRunning() && IsA<Handler>(*component)) handlers.push_back(*component);
        }
        if (search == Search::NearestObject && !handlers.empty()) break;
    }
    return handlers;
}

template <class Handler, class Argument>
void Send(const Handlers& handlers, void (Handler::*hook)(Argument),
          std::type_identity_t<Argument> argument) {
    for (const Ref<Component>& component : handlers) {
        // The list may be older than this frame, and an earlier handler in it may have destroyed
        // this component. Whether it still runs is not asked, so a component disabled during a
        // press still gets its OnPointerUp.
        if (!component) continue;
        World::Protect(component, [&] { (dynamic_cast<Handler&>(*component).*hook)(argument); });
    }
}

Handlers Without(Handlers handlers, const Handlers& others) {
    std::erase_if(handlers, [&](Ref<Component> handler) {
        return std::find(others.begin(), others.end(), handler) != others.end();
    });
    return handlers;
}

// Comparing the first entries is enough, because a search for the nearest object collects handlers
// from one object.
bool OnSameObject(const Handlers& a, const Handlers& b) {
    return !a.empty() && !b.empty() && a.front() && b.front() &&
           &a.front()->GetObject() == &b.front()->GetObject();
}

bool AreMovesOfOnePointer(const WindowEvent& first, const WindowEvent& second) {
    const auto* a = std::get_if<PointerEvent>(&first);
    const auto* b = std::get_if<PointerEvent>(&second);
    return a && b && a->phase == PointerEvent::Phase::Move && b->phase == a->phase &&
           b->pointer == a->pointer;
}

}  // namespace

PointerRouter::Hit PointerRouter::HitTest(Vec2 point) {
    Hit hit;
    Canvas::VisitGraphics([&](Graphic& graphic, const Appearance& appearance) {
        if (!graphic.takesHits || !appearance.takesHits) return;
        if (appearance.clip && !appearance.clip->Contains(point)) return;
        // Each match replaces the one before, so the graphic visited last wins.
        if (RectOf(graphic).ContainsScreenPoint(point)) hit = {graphic, appearance.interactable};
    });
    return hit;
}

void PointerRouter::Update() {
    Canvas::FitAllToScreen();
    const std::span<const WindowEvent> events = Input::Events();
    for (size_t i = 0; i < events.size(); ++i) {
        // Skipping a move loses no distance, since Route measures from the last position it
        // handled: moves to 10, 14 and 20 from 0 become one step of 20.
        const WindowEvent& event = events[i];
        // A drag's steps should not depend on how often the mouse reports.
        if (i + 1 < events.size() && AreMovesOfOnePointer(event, events[i + 1])) continue;
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
            Route(*pointer);
        } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
            Send(HandlersAbove<DragHandler>(HitTest(wheel->position)), &DragHandler::OnWheel,
                 wheel->notches);
        } else if (const auto* focus = std::get_if<FocusEvent>(&event); focus && !focus->focused) {
            // When the window loses focus every press and drag ends, and the empty hit keeps a
            // release from counting as a click.
            for (auto& [id, track] : tracks) Release(track, {});
        }
    }
}

void PointerRouter::Route(const PointerEvent& event) {
    Track& track = tracks[event.pointer];
    track.pointer.id = event.pointer;
    track.pointer.delta = event.position - track.pointer.position;
    track.pointer.position = event.position;

    const Hit hit = HitTest(event.position);
    Hover(track, hit);
    if (event.phase == PointerEvent::Phase::Down) {
        Press(track, hit);
        return;
    }
    // The way to the point of release counts as a last step, which may still start a drag and so
    // cancel the click.
    Drag(track);
    if (event.phase == PointerEvent::Phase::Up) {
        Release(track, hit);
        // A lifted finger is over nothing, while the mouse goes on hovering.
        if (event.pointer != PointerEvent::mouse) Hover(track, {});
    }
}

// Only the difference between the two lists is told. Going from a button to its neighbour in one
// panel sends an exit to the first and an enter to the second, and nothing to the panel.
void PointerRouter::Hover(Track& track, const Hit& hit) {
    const Handlers before =
        std::exchange(track.hovered, HandlersAbove<PointerHandler>(hit, Search::AllObjects));
    Send(Without(before, track.hovered), &PointerHandler::OnPointerExit, track.pointer);
    Send(Without(track.hovered, before), &PointerHandler::OnPointerEnter, track.pointer);
}

void PointerRouter::Press(Track& track, const Hit& hit) {
    // A press whose release did not arrive is ended first, so that its handlers still get their
    // OnPointerUp.
    Release(track, {});
    // The way from the pointer's last known place to this press is not part of a drag.
    track.pointer.delta = {};
    track.pointer.pressPosition = track.pointer.position;
    track.pressed = HandlersAbove<PointerHandler>(hit);
    track.dragged = HandlersAbove<DragHandler>(hit);
    Send(track.pressed, &PointerHandler::OnPointerDown, track.pointer);
}

void PointerRouter::Drag(Track& track) {
    Pointer& pointer = track.pointer;
    if (track.dragged.empty() || pointer.delta == Vec2(0)) return;
    // Stored even below the threshold; Release uses both to tell a moving end from a resting one.
    track.lastStep = pointer.delta;
    track.lastStepTime = Time::Real();

    if (!pointer.dragging) {
        // If one object handles both press and drag, or nothing handles the press, the drag begins
        // with the first movement, and the press is kept, so a click may still follow.
        if (!track.pressed.empty() && !OnSameObject(track.pressed, track.dragged)) {
            const float distance = Distance(pointer.pressPosition, pointer.position);
            // On a screen 1000 pixels high the drag waits for 14 pixels. The way up to there is in
            // no OnDrag, as delta holds just the latest step.
            if (distance < dragThreshold * Screen::Height()) return;
            // Emptying the list here means that Release finds no press, so there is neither a
            // second OnPointerUp nor a click.
            Send(std::exchange(track.pressed, {}), &PointerHandler::OnPointerUp, pointer);
        }
        pointer.dragging = true;
        Send(track.dragged, &DragHandler::OnBeginDrag, pointer);
    }
    Send(track.dragged, &DragHandler::OnDrag, pointer);
}

void PointerRouter::Release(Track& track, const Hit& hit) {
    Pointer& pointer = track.pointer;
    // The track is emptied before any handler is called, so a second Release finds nothing left to
    // send.
    const Handlers pressed = std::exchange(track.pressed, {});
    const Handlers dragged = std::exchange(track.dragged, {});
    // Decided before OnPointerUp is sent, since a handler may disable or move things and so change
    // the answer.
    const bool isClick = OnSameObject(pressed, HandlersAbove<PointerHandler>(hit));
    Send(pressed, &PointerHandler::OnPointerUp, pointer);
    if (isClick) Send(pressed, &PointerHandler::OnPointerClick, pointer);

    if (!std::exchange(pointer.dragging, false)) return;
    // A pointer held still for 0.1 seconds or more before it is let go reports no movement.
    pointer.delta = Time::Real() - track.lastStepTime < restTime ? track.lastStep : Vec2{};
    Send(dragged, &DragHandler::OnEndDrag, pointer);
}

}  // namespace kerbside
