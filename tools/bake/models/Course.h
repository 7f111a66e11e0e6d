#pragma once

#include <vector>

#include "engine/base/Value.h"
#include "engine/math/Vector.h"

namespace kerbside::bake {

/// A path of lines and arcs from the origin, at first heading along +Z. Distances along it are
/// measured on the ground plan.
class Course {
public:
    struct Leg {
        float length = 0;
        float turn = 0;  ///< Radians to the right.
        float rise = 0;
        bool eased = true;  ///< The rise starts and ends level.
        int pieces = 1;
    };

    /// From an evaluated list of legs.
    explicit Course(const Value& path);

    float Length() const;
    /// Upright, with +Z along the path; beyond its ends the path goes straight on.
    Mat4 FrameAt(float distance) const;
    /// Where straight pieces meet between the two distances, both included.
    std::vector<float> Joints(float from, float to, float longestPiece) const;
    /// A distance as content gives it: a negative one counts back from the end.
    float Resolve(float distance) const { return distance < 0 ? Length() + distance : distance; }
    float DistanceFrom(Vec3 point) const;

private:
    std::vector<Leg> legs;
};

}  // namespace kerbside::bake
