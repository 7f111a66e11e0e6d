/*
 * Grows a box around points and other boxes, and answers questions about its extent.
 */
#pragma once

#include <limits>

#include "engine/math/Vector.h"

namespace kerbside {

/// An axis-aligned box, which starts empty and grows.
struct Bounds {
    // These inverted limits make the first Add set both corners, and make adding an empty box
    // change nothing.
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    // Points on the faces count as inside. The empty test comes first because glm::clamp is
    // undefined for inverted limits.
    bool Contains(Vec3 point) const { return !IsEmpty() && ClosestPoint(point) == point; }

    void Add(Vec3 point) { Add(Bounds{point, point}); }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The box around this one after it has been moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const {
        if (IsEmpty()) return *this;
        const Vec3 centre{matrix * Vec4(Centre(), 1)};
        const Vec3 half = Size() * 0.5f;
        // Half sizes (2, 1, 1) turned 90 degrees about y reach (1, 1, 2).
        const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                           glm::abs(Vec3(matrix[2])) * half.z;
        return {centre - reach, centre + reach};
    }
};

}  // namespace kerbside
