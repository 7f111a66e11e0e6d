#pragma once

#include <optional>

#include "engine/math/Colour.h"
#include "engine/ui/RectTransform.h"

namespace kerbside {

/// What an object on a canvas inherits from those above it.
struct Appearance {
    Colour tint;
    std::optional<Rect> clip;  ///< Pixels.
    /// Scales and then moves the picture on the screen, without affecting where it is hit.
    float zoom = 1;
    Vec2 shift;
    bool takesHits = true;
    bool interactable = true;

    /// What masks leave of the window.
    Rect VisibleArea() const;
};

/// The base of the components that take part in drawing and laying out a canvas.
class UiElement : public Component {
public:
    /// Changes how its object and all below it appear.
    virtual void Influence(Appearance&) const {}

    /// Gives its object the size of what it holds, if it is set to.
    virtual void FitToContent() {}
};

}  // namespace kerbside
