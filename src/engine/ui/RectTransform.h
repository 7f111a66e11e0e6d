#pragma once

#include <optional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Anchors.h"

namespace kerbside {

/// A transform with a rectangle, which follows anchors in its parent's rectangle. Its position is
/// that of its pivot. Everything is worked out when asked for, so it is never out of date.
class RectTransform : public Transform {
public:
    static void Describe(TypeInfo<RectTransform>& type);

    Vec2 AnchorMin() const { return anchors.min; }
    Vec2 AnchorMax() const { return anchors.max; }
    /// In fractions of its own size.
    Vec2 Pivot() const { return pivot.value_or(anchors.Centre()); }
    /// From the point that divides the anchors as the pivot divides the rectangle, to the pivot.
    Vec2 AnchoredPosition() const;
    /// Its size less that of the area between the anchors.
    Vec2 SizeDelta() const;

    // Each of these leaves the other four values as they are.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);

    /// With the local depth as the third number.
    Vec3 AnchoredPosition3D() const { return {AnchoredPosition(), StoredPosition().z}; }
    void SetAnchoredPosition3D(Vec3 value);

    /// From each anchor to the matching corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// Anchors it and its pivot to one point of the parent.
    void AnchorTo(Vec2 point);
    void StretchOverParent();

    Vec2 Size() const;
    /// Keeps the anchors.
    void SetSize(Vec2 value);
    void SetSize(LayoutAxis axis, float value);

    /// In its own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// The upright box around it in the world, which on a canvas means in pixels.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 point) const;
    bool ContainsScreenPoint(Vec2 point) const;

    /// Null when the parent has no rectangle.
    const RectTransform* ParentRect() const;

protected:
    Vec3 LayoutOffset() const override;

private:
    // Content may leave out the depth.
    Value WrittenPosition() const;
    void ReadPosition(const Value& value);

    /// How far the margin moves the two anchors.
    Rect MarginShift() const;
    Vec2 MarginShiftAtPivot() const;
    Vec2 SizeOfAnchors() const;
    /// Replaces the margin and the defaults, which depend on the anchors, by what they amount to.
    void MakeExplicit();

    Anchors anchors;
    std::optional<Vec2> pivot;
    std::optional<Vec2> size;
    Insets margin;
};

/// The transform of an object on a canvas. Throws ContentError when it has no rectangle.
RectTransform& RectOf(const SceneMember& member);

/// An empty, active object with a rectangle, in the middle of its parent.
Ref<SceneObject> CreateUiObject(std::string name, Ref<Transform> parent = {});

}  // namespace kerbside
