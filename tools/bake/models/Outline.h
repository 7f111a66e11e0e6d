#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace kerbside::bake {

/// A simple polygon in the plane. The functions below take and give them anticlockwise.
using Outline = std::vector<Vec2>;

/// Positive for an anticlockwise outline.
float SignedArea(const Outline& outline);
Outline Rectangle(Vec2 size);
/// The first side faces straight down.
Outline RegularPolygon(float radius, int sides);
/// Replaces each corner that has a radius by an arc of `steps` pieces.
Outline RoundCorners(const Outline& outline, const std::vector<float>& radii, int steps);
/// Moves every side inward; the result has as many points.
Outline Inset(const Outline& outline, float distance);
/// The outline itself if it is convex, else triangles.
std::vector<Outline> ConvexPieces(Outline outline);

}  // namespace kerbside::bake
