#pragma once

#include <vector>

#include "engine/ui/UiElement.h"

namespace kerbside {

/// The base of the components that size and place their active children, late in every frame.
class LayoutGroup : public UiElement {
public:
    Insets padding;
    Anchors align;          ///< Where the children go when there is room to spare.
    bool fitWidth = false;  ///< It takes the width of its children and padding.
    bool fitHeight = false;

    static void Describe(TypeInfo<LayoutGroup>& type);

    void OnStart() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }
    void FitToContent() override { Arrange(); }

    /// For callers that cannot wait for the end of the frame.
    void Arrange();

protected:
    /// A child's box, from the top left corner of all of them, with Y down.
    struct Slot {
        RectTransform* child = nullptr;
        Vec2 corner;
        Vec2 size;
    };

    /// Sets each slot's corner, and may change its size. `room` is the space inside the padding.
    virtual void Distribute(std::vector<Slot>& slots, Vec2 room) const = 0;

private:
    /// A child as it was last placed, and its pose once placed.
    struct Placed {
        Ref<RectTransform> child;
        Vec2 corner;
        Vec2 size;
        uint32_t pose = 0;
    };

    std::vector<Slot> MeasureChildren() const;
    bool IsPlacedAlready(const RectTransform& rect, const std::vector<Slot>& slots) const;
    void RememberPlaces(const RectTransform& rect, const std::vector<Slot>& slots);

    // How the children were last placed. This runs every frame, and while neither the slots, nor
    // the group's settings, nor its pose or any child's pose have changed since, placing the
    // children again would move nothing.
    std::vector<Placed> placed;
    uint32_t placedPose = 0;
    Insets placedPadding;
    Anchors placedAlign;
};

}  // namespace kerbside
