#pragma once

#include "engine/scene/Component.h"
#include "engine/spline/Polyline.h"

namespace kerbside {

class ControlPoint;

/// A way through the world, made of the `ControlPoint`s among its object's children.
class Spline : public Component {
public:
    /// Appends a control point at a world position.
    Ref<ControlPoint> Append(Vec3 position);

    /// Through the control points, in the world.
    Polyline Line() const;
};

}  // namespace kerbside
