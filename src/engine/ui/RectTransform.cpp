/*
 * Works out a rectangle from anchors, which are fractions of the parent's rectangle, and from a
 * pivot, a size, a margin and a stored position. The margin stays apart from the stored values:
 * getters add its shift and setters take it off again, so both agree. Setters of anchors and pivot
 * first fold the margin into position and size through MakeExplicit. Sizes are looked up through
 * the parents on demand, and changes are announced with MarkMoved.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"

namespace kerbside {
namespace {

constexpr float defaultSize = 100;

}  // namespace

void RectTransform::Describe(TypeInfo<RectTransform>& type) {
    // Registers a setting so that writing it also marks the rectangle as moved; a plain field
    // would change without anyone noticing.
    const auto placing = [&type](std::string_view name, auto select) {
        using Setting = std::remove_cvref_t<decltype(select(std::declval<RectTransform&>()))>;
        type.Property(
            name, [select](const RectTransform& rect) -> Setting { return select(rect); },
            [select](RectTransform& rect, Setting value) {
                select(rect) = value;
                rect.MarkMoved();
            });
    };
    type.Base<Transform>().Property("position", &RectTransform::WrittenPosition,
                                    &RectTransform::ReadPosition);
    placing(
        "anchor", [](auto& rect) -> auto& { return rect.anchors; });
    placing(
        "anchorMin", [](auto& rect) -> auto& { return rect.anchors.min; });
    placing(
        "anchorMax", [](auto& rect) -> auto& { return rect.anchors.max; });
    placing(
        "pivot", [](auto& rect) -> auto& { return rect.pivot; });
    placing(
        "size", [](auto& rect) -> auto& { return rect.size; });
    placing(
        "margin", [](auto& rect) -> auto& { return rect.margin; });
}

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(StoredPosition()) + MarginShiftAtPivot();
}

Vec2 RectTransform::SizeDelta() const {
    // Worked out for each axis: anchors from 0 to 1 across and at 0.5 upwards, without a size,
    // give 0 by 100. A stretched axis thus follows its parent exactly.
    const Vec2 unstretched(glm::equal(anchors.min, anchors.max));
    return size.value_or(unstretched * defaultSize) + MarginShift().Size();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (anchors == Anchors{min, max}) return;
    // What a margin does depends on the anchors, so it has to become position and size while the
    // old ones still hold.
    MakeExplicit();
    anchors = {min, max};
    MarkMoved();
}

void RectTransform::SetPivot(Vec2 value) {
    MakeExplicit();
    // The anchored position keeps its numbers, so the rectangle itself shifts: at a width of 100
    // and with point anchors, going from pivot 0 to 1 moves it 100 to the left.
    pivot = value;
    MarkMoved();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    SetStoredPosition({value - MarginShiftAtPivot(), StoredPosition().z});
}

void RectTransform::SetAnchoredPosition3D(Vec3 value) {
    SetAnchoredPosition(Vec2(value));
    SetStoredPosition({Vec2(StoredPosition()), value.z});
}

void RectTransform::SetSizeDelta(Vec2 value) {
    if (value == SizeDelta()) return;
    // Takes off what SizeDelta will add, so that it answers with the value given here.
    size = value - MarginShift().Size();
    MarkMoved();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Offsets of -10 and 30 with a pivot of 0.5 become a size delta of 40 and a position of 10.
    SetAnchoredPosition(min + (max - min) * Pivot());
}

void RectTransform::AnchorTo(Vec2 point) {
    SetAnchors(point, point);
    SetPivot(point);
}

void RectTransform::StretchOverParent() {
    SetAnchors(Vec2(0), Vec2(1));
    // If the anchors were already stretched, the margin is still set, and the two setters then
    // cancel it.
    SetOffsets({}, {});
}

Vec2 RectTransform::Size() const {
    return SizeOfAnchors() + SizeDelta();
}

void RectTransform::SetSize(Vec2 value) {
    // In a parent 300 wide with anchors from 0 to 1, a size of 270 is stored as a delta of -30 and
    // keeps following the parent.
    SetSizeDelta(value - SizeOfAnchors());
}

void RectTransform::SetSize(LayoutAxis axis, float value) {
    Vec2 whole = Size();
    whole[Index(axis)] = value;
    SetSize(whole);
}

Rect RectTransform::LocalRect() const {
    const Vec2 whole = Size();
    const Vec2 corner = -whole * Pivot();
    return {corner, corner + whole};
}

Rect RectTransform::ScreenRect() const {
    const Rect local = LocalRect();
    const Vec2 centre(PointToWorld({local.Centre(), 0}));
    // Half of the box around a turned rectangle: 100 by 20 at a quarter turn reaches 10 sideways
    // and 50 upwards.
    const Vec2 reach = (glm::abs(Vec2(Matrix()[0])) * local.Width() +
                        glm::abs(Vec2(Matrix()[1])) * local.Height()) *
                       0.5f;
    return {centre - reach, centre + reach};
}

Vec2 RectTransform::ScreenToLocal(Vec2 point) const {
    const glm::mat2 toScreen(Matrix());
    // A rectangle scaled to nothing has no inverse, and every point then maps to zero.
    if (glm::determinant(toScreen) == 0) return {};
    return glm::inverse(toScreen) * (point - Vec2(Position()));
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    // The box test is the cheaper one. It also turns away distant points from a flattened
    // rectangle, for which ScreenToLocal answers zero.
    return ScreenRect().Contains(point) && LocalRect().Contains(ScreenToLocal(point));
}

const RectTransform* RectTransform::ParentRect() const {
    const Transform* above = Parent().Get();
    // The type answers for all its objects, which is quicker than asking the object.
    return above && above->GetType().Accepts(&IsA<RectTransform>, *above)
               ? static_cast<const RectTransform*>(above)
               : nullptr;
}

Vec3 RectTransform::LayoutOffset() const {
    const RectTransform* above = ParentRect();
    const Rect area = above ? above->LocalRect() : Rect{};
    // The pivot's fraction of the way between the anchors. For anchors from 0 to 1 and a pivot of
    // 0.5 that is the parent's middle, and margins of 10 on the left and 20 on the right move it
    // by -5.
    const Vec2 anchorPoint = anchors.min + (anchors.max - anchors.min) * Pivot();
    return {area.min + area.Size() * anchorPoint + MarginShiftAtPivot(), 0};
}

Value RectTransform::WrittenPosition() const {
    const Vec3 stored = StoredPosition();
    return stored.z == 0 ? ToValue(Vec2(stored)) : ToValue(stored);
}

void RectTransform::ReadPosition(const Value& value) {
    const bool hasDepth = value.IsList() && value.Items().size() == 3;
    SetStoredPosition(hasDepth ? value.AsVec3() : Vec3(value.AsVec2(), 0));
}

Rect RectTransform::MarginShift() const {
    // The far margin is negated because it pulls that edge inwards.
    Rect shift{margin.Min(), -margin.Max()};
    for (const int i : {0, 1}) {
        if (anchors.min[i] != anchors.max[i]) continue;
        // A point anchor keeps away from the edge that it is nearer to.
        const float anchor = anchors.min[i];
        // Both edges shift alike on a point anchor, so the margin moves the rectangle without
        // resizing it: at anchor 1 a right margin of 20 gives -20 for both.
        shift.min[i] = shift.max[i] = anchor < 0.5f   ? shift.min[i]
                                      : anchor > 0.5f ? shift.max[i]
                                                      : 0;
    }
    return shift;
}

Vec2 RectTransform::MarginShiftAtPivot() const {
    const Rect shift = MarginShift();
    return shift.min + shift.Size() * Pivot();
}

Vec2 RectTransform::SizeOfAnchors() const {
    const RectTransform* above = anchors.min == anchors.max ? nullptr : ParentRect();
    return above ? above->Size() * (anchors.max - anchors.min) : Vec2{};
}

void RectTransform::MakeExplicit() {
    // Position and size are read while the margin still counts and the position is written back
    // after it is cleared, so AnchoredPosition and SizeDelta answer as before.
    const Vec2 anchoredPosition = AnchoredPosition();
    pivot = Pivot();
    size = SizeDelta();
    margin = {};
    SetAnchoredPosition(anchoredPosition);
}

RectTransform& RectOf(const SceneMember& member) {
    Transform& transform = member.GetTransform();
    // The cast below relies on this check; an object with another kind of transform is reported by
    // its path.
    if (!transform.GetType().Accepts(&IsA<RectTransform>, transform)) {
        throw ContentError({}, member.Path() + " needs a rect");
    }
    return static_cast<RectTransform&>(transform);
}

Ref<SceneObject> CreateUiObject(std::string name, Ref<Transform> parent) {
    World& world = World::Current();
    const Ref<SceneObject> object = world.CreateDormant(std::move(name), TypeOf<RectTransform>());
    world.Admit({object});
    object->GetTransform().SetParent(parent, Keep::LocalPose);
    return object;
}

}  // namespace kerbside
