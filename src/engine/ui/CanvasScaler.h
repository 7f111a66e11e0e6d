#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Scales the canvas beside it so that the size it was designed at just fits into the window.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1280, 720};

    static void Describe(TypeInfo<CanvasScaler>& type);

    /// Pixels to a unit of the canvas.
    float ScaleFactor() const;
};

}  // namespace kerbside
