#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// A point of a `Spline`, whose neighbours are those among its siblings.
class ControlPoint : public Component {
public:
    /// Every control point of the scene, nearest first.
    static std::vector<Ref<ControlPoint>> ByDistanceFrom(Vec3 position);

    Vec3 Position() const;

    /// None at the spline's end.
    Ref<ControlPoint> Next() const { return Neighbour(1); }
    Ref<ControlPoint> Previous() const { return Neighbour(-1); }
    bool IsFirst() const { return !Previous(); }
    bool IsLast() const { return !Next(); }

private:
    Ref<ControlPoint> Neighbour(int step) const;
};

}  // namespace kerbside
