#pragma once

#include "engine/ui/UiElement.h"

namespace kerbside {

/// Clips the pictures and hits of its object, and of all below it, to the box around its rectangle.
class Mask : public UiElement {
public:
    void Influence(Appearance& appearance) const override {
        const Rect box = RectOf(*this).ScreenRect();
        appearance.clip = appearance.clip ? appearance.clip->Intersection(box) : box;
    }
};

}  // namespace kerbside
