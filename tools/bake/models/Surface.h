#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace kerbside::bake {

/// The distances at which a face is drawn.
enum class Detail { Always, Near, Far };

/// What an item hands down to the faces made inside it.
struct Finish {
    Vec4 colour{1};
    std::string slot;
    std::string part;
    float glow = 0;
    Detail detail = Detail::Always;
};

struct Corner {
    Vec3 position{};
    Vec3 normal{};  ///< Zero where the face is shaded flat.
    Vec2 uv{};
    Vec3 tint{1};  ///< Multiplies the face's colour.
};

/// A flat, convex polygon. Its corners run clockwise as seen from the front.
struct Face {
    std::vector<Corner> corners;
    Finish finish;
    bool mapped = false;   ///< Its corners' `uv` have been set.
    bool overlay = false;  ///< A decal or a lining, which later ones do not copy.

    /// Points out of the front, and is as long as the face is large.
    Vec3 Area() const;
    Vec3 Normal() const { return glm::normalize(Area()); }
    bool IsSliver() const;
    bool IsTranslucent() const { return finish.colour.a < 1; }
    void Flip();
};

using Surface = std::vector<Face>;

/// Adds the polygon, less any repeated points; in triangles if it is not flat.
void AddFace(Surface& surface, const std::vector<Vec3>& points, const Finish& finish);
void Append(Surface& surface, Surface more);
/// Faces keep facing outward even if `matrix` mirrors.
void Transform(Surface& surface, const Mat4& matrix);
/// Gives each corner the mean normal of the faces that meet there at less than a sharp angle.
void Smooth(Surface& surface);
/// Moves corners at random, those that coincide alike.
void Jitter(Surface& surface, Vec3 amount, unsigned seed);

}  // namespace kerbside::bake
