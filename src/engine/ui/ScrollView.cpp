/*
 * Moves content by its anchored position in answer to drags, the wheel and scroll bars, and lets
 * it coast or spring back between drags. `PositionRange` measures afresh how far the content may
 * go, and the other steps clamp to that or turn it into a fraction. A drag gathers its way in
 * `pulledTo` and leaves a `velocity` at its end, which `Coast` uses up in the late frames. The
 * same late frame then brings the bars up to date and reports a move.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/ScrollBar.h"

namespace kerbside {
namespace {

constexpr LayoutAxis bothAxes[] = {LayoutAxis::Horizontal, LayoutAxis::Vertical};
constexpr float friction = 3;       ///< Per second.
constexpr float restSpeed = 4;      ///< Units a second.
constexpr float springTime = 0.1f;  ///< Seconds.
constexpr float stretchiness = 0.55f;
constexpr float wheelStep = 80;  ///< Units a notch.

Vec2 Within(const Rect& range, Vec2 position) {
    return glm::clamp(position, range.min, range.max);
}

/// Gives less and less, and never as much as the view's size.
Vec2 Stretch(Vec2 pull, Vec2 viewSize) {
    // In a view of 400, a pull of 200 gives 110 / 1.275, about 86. The lower limit of 1 avoids a
    // division by zero.
    return pull * stretchiness / (glm::abs(pull) * stretchiness / glm::max(viewSize, 1.0f) + 1.0f);
}

}  // namespace

void ScrollView::Describe(TypeInfo<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("movement", &ScrollView::movement)
        .Field("inertia", &ScrollView::inertia)
        .Field("horizontalBar", &ScrollView::horizontalBar)
        .Field("verticalBar", &ScrollView::verticalBar)
        .Field("onScrolled", &ScrollView::onScrolled)
        .Method("StopMovement", &ScrollView::StopMovement);
}

void ScrollView::OnEnable() {
    // Where the content stands on enabling does not count as a move.
    if (content) lastPosition = content->AnchoredPosition();
    for (const LayoutAxis axis : bothAxes) {
        if (!Bar(axis)) continue;
        Bar(axis)->onChanged.Listen(this, [this, axis](float value) { SetFraction(axis, value); });
    }
}

void ScrollView::OnDisable() {
    StopMovement();
    for (const LayoutAxis axis : bothAxes) {
        // Without this, enabling the view again would add a second listener to each bar.
        if (Bar(axis)) Bar(axis)->onChanged.RemoveListeners(this);
    }
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    if (!drag.IsDragging()) Coast(Time::UnscaledDelta());

    const Vec2 viewSize = glm::max(RectOf(*this).Size(), 1.0f);
    // A view of 100 over content of 300 has a range of 200, so the share is 100 / 300. Content
    // that is too small has a range of 0 and a share of 1.
    const Vec2 share = viewSize / (viewSize + PositionRange().Size());
    for (const LayoutAxis axis : bothAxes) {
        if (!Bar(axis)) continue;
        Bar(axis)->size = share[Index(axis)];
        // Silent, because the bar's event would call `SetFraction`, which stops the coasting. With
        // a share of 1 there is nothing to scroll, and the bar keeps its value.
        if (share[Index(axis)] < 1) Bar(axis)->SetValueSilently(Fraction(axis));
    }
    if (content->AnchoredPosition() != lastPosition) {
        // Stored before the event, so that a move made by a listener is reported in the next
        // frame.
        lastPosition = content->AnchoredPosition();
        onScrolled.Raise();
    }
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    if (!content || !drag.Begin(pointer)) return;
    StopMovement();
    pulledTo = content->AnchoredPosition();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!content) return;
    // This sum is not held to the range. A pointer that went too far must come back by as much
    // before clamped content follows it.
    pulledTo += drag.Move(pointer, RectOf(*this)) * FreeAxes();
    Vec2 position = pulledTo;
    if (movement != Movement::Unrestricted) {
        const Vec2 excess = (pulledTo - Within(PositionRange(), pulledTo)) * FreeAxes();
        position -= excess;
        if (movement == Movement::Elastic) position += Stretch(excess, RectOf(*this).Size());
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    if (drag.End(pointer) && inertia) velocity = drag.Velocity() * FreeAxes();
}

void ScrollView::OnWheel(Vec2 notches) {
    // Unrestricted content is moved by some other component, which knows where it ends.
    if (!content || movement == Movement::Unrestricted) return;
    // A view that does not scroll vertically turns the wheel sideways: a notch of y = 1 becomes x
    // = -1 and moves the content 80 units to the right, as far as the range allows.
    if (!vertical) notches.x -= notches.y;
    const Vec2 position = content->AnchoredPosition();
    const Vec2 target = Within(PositionRange(), position - notches * wheelStep);
    // Clamping may also shift the axis that is not free, so that part of the step is dropped.
    content->SetAnchoredPosition(position + (target - position) * FreeAxes());
    StopMovement();
}

float ScrollView::Fraction(LayoutAxis axis) const {
    const Rect range = PositionRange();
    const int i = Index(axis);
    // The ends are swapped because content at its highest position shows its left or bottom end,
    // which is 0.
    return InverseLerp(range.max[i], range.min[i], content->AnchoredPosition()[i]);
}

void ScrollView::SetFraction(LayoutAxis axis, float fraction) {
    if (!content) return;
    const Rect range = PositionRange();
    const int i = Index(axis);
    Vec2 position = content->AnchoredPosition();
    position[i] = Lerp(range.max[i], range.min[i], fraction);
    content->SetAnchoredPosition(position);
    // Otherwise `Coast` would carry the content on from the place just set.
    velocity[i] = 0;
}

Rect ScrollView::PositionRange() const {
    const RectTransform& view = RectOf(*this);
    const Rect window = view.LocalRect();
    const Rect box = content->ScreenRect();
    const Rect shown{view.ScreenToLocal(box.min), view.ScreenToLocal(box.max)};
    const Vec2 position = content->AnchoredPosition();
    // A view that is scaled to nothing cannot be measured, and must not lose its place.
    if (box.Size() == Vec2(0)) return {position, position};

    const Vec2 spare = glm::max(window.Size() - shown.Size(), 0.0f);
    // The position at which the lower edges meet. For a window from 0 to 100 and content shown
    // from -50 to 250 it is 50 above the present one, and the lowest is 200 below that. Content 60
    // wide leaves 40 to spare, and a pivot of 0.5 puts 20 of it on each side.
    const Vec2 highest = position + window.min - shown.min + spare * content->Pivot();
    return {highest - glm::max(shown.Size() - window.Size(), 0.0f), highest};
}

Ref<ScrollBar> ScrollView::Bar(LayoutAxis axis) const {
    return axis == LayoutAxis::Horizontal ? horizontalBar : verticalBar;
}

void ScrollView::Coast(float seconds) {
    Vec2 position = content->AnchoredPosition();
    const Rect range = PositionRange();
    for (const int i : {0, 1}) {
        if (FreeAxes()[i] == 0) continue;
        const float edge = Clamp(position[i], range.min[i], range.max[i]);
        // Runs without inertia too, so content let go beyond the edge, or left there by a change
        // of size, still comes back. Friction waits until it is within 0.1 of the range.
        if (movement == Movement::Elastic && std::abs(position[i] - edge) > 0.1f) {
            position[i] = SmoothDamp(position[i], edge, velocity[i], springTime, seconds);
            continue;
        }
        velocity[i] *= 1 - Damping(friction, seconds);
        // Cuts off the slow tail of the friction, so that the content comes to rest.
        if (!inertia || std::abs(velocity[i]) < restSpeed) velocity[i] = 0;
        position[i] += velocity[i] * seconds;
        // `edge` dates from before the step, so this clamps after a real move or when the content
        // was outside. Differences up to 0.01 are left, which keeps rounding in the measured range
        // from shifting content at rest.
        if (movement == Movement::Clamped && std::abs(position[i] - edge) > 0.01f) {
            position[i] = Clamp(position[i], range.min[i], range.max[i]);
        }
    }
    content->SetAnchoredPosition(position);
}

}  // namespace kerbside
