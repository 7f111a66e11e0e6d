#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/DragTracker.h"
#include "engine/ui/RectTransform.h"

namespace kerbside {

class ScrollBar;

/// Lets the player drag content about behind its own rectangle. It runs on real time.
class ScrollView : public Component, public DragHandler {
public:
    /// What happens where the content ends.
    enum class Movement { Elastic, Clamped, Unrestricted };

    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    bool inertia = true;
    Ref<ScrollBar> horizontalBar;  ///< 0 shows the left end.
    Ref<ScrollBar> verticalBar;    ///< 0 shows the bottom.
    Event<> onScrolled;            ///< In each frame in which the content has moved.

    static void Describe(TypeInfo<ScrollView>& type);

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnWheel(Vec2 notches) override;

    /// How far it is scrolled, from 0 at the left or bottom to 1.
    float Fraction(LayoutAxis axis) const;
    void SetFraction(LayoutAxis axis, float fraction);
    void StopMovement() { velocity = {}; }

private:
    /// The anchored positions at which the content covers the view; where it is too small for that,
    /// the one at which their pivots agree.
    Rect PositionRange() const;
    Vec2 FreeAxes() const { return Vec2(horizontal, vertical); }
    Ref<ScrollBar> Bar(LayoutAxis axis) const;
    void Coast(float seconds);

    DragTracker drag;
    Vec2 pulledTo;  ///< Where the drag would have the content if nothing held it back.
    Vec2 velocity;
    Vec2 lastPosition;
};

}  // namespace kerbside
