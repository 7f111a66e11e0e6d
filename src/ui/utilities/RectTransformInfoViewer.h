#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/Anchors.h"

namespace kerbside {

class RectTransform;

/// Shows a rectangle's values to designers, and can anchor it to the point where it stands.
class RectTransformInfoViewer : public Component {
public:
    struct RectValueInfo {
        Vec2 anchoredPosition;
        Vec3 anchoredPosition3D;
        Vec2 anchorMax;
        Vec2 anchorMin;
        Vec2 offsetMax;
        Vec2 offsetMin;
        Vec2 pivot;
        Rect rect;
        Vec2 rectSize;
        Vec2 sizeDelta;
        Vec2 inParentAnchor;  ///< Where its pivot is, in fractions of the parent.

        static void Describe(TypeInfo<RectValueInfo>& type);

        void GetValueInfo(const RectTransform& item);
    };

    Ref<RectTransform> targetRect;
    RectValueInfo valueInfo;

    static void Describe(TypeInfo<RectTransformInfoViewer>& type);

    void OnFrame() override { Measure(); }

    /// A designer's operation: takes its own rectangle.
    void Reset();

    // Designers' operations. The rectangle keeps its place and size.
    void SetHorizontalToParentAnchor();
    void SetVerticalToParentAnchor();
    void SetAllAnchorToParentAnchor();

    static void SetToParentAnchorByAxis(Ref<RectTransform> rect, Vec2 inParentAnchor,
                                        LayoutAxis axis);
    static void SetToParentAnchorBothAxis(Ref<RectTransform> rect, Vec2 inParentAnchor);
    /// The middle on an axis where the parent has no size.
    static Vec2 CaculateInParentAnchor(const RectTransform& item);

private:
    static float CaculateAnchorPosition(float currentPosition, float parentSizeValue,
                                        float contentAnchorMin, float contentAnchorMax,
                                        float contentPivot);

    void Measure();
};

}  // namespace kerbside
