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

    /// Whether masks and the window's edges leave any of its box.
    bool IsOnScreen(const Appearance& appearance) const;
    /// On the screen, and not wholly transparent.
    bool CanBeSeen(const Appearance& appearance) const;

    virtual void Paint(Painter& painter) = 0;

protected:
    /// The largest rectangle of a picture's shape in the middle of `area`.
    static Rect FitInside(const Rect& area, Vec2 picture);
};

}  // namespace kerbside
