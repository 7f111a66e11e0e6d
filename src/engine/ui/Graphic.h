#pragma once

#include "engine/ui/UiElement.h"

namespace kerbside {

class Painter;

/// Something drawn in an object's rectangle; an object has at most one.
class Graphic : public UiElement {
public:
    Colour colour;
    bool takesHits = true;  ///< Even while it is transparent.

    static void Describe(TypeInfo<Graphic>& type);

    void OnCreate() override;

    /// The part of its box, in pixels, that masks and the window's edges leave.
    Rect ShownArea(const Appearance& appearance) const;
    /// Whether it is neither wholly transparent nor wholly out of sight.
    bool CanBeSeen(const Appearance& appearance) const;

    virtual void Paint(Painter& painter) = 0;

protected:
    /// The largest rectangle of a picture's shape in the middle of `area`.
    static Rect FitInside(const Rect& area, Vec2 picture);
};

}  // namespace kerbside
