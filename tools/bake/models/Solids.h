#pragma once

#include <vector>

#include "bake/models/Course.h"
#include "bake/models/Outline.h"
#include "bake/models/Surface.h"

namespace kerbside::bake {

/// A level cut through a solid, with the finish of the skin from there upward.
struct Section {
    Outline outline;  ///< In x and z.
    float y = 0;
    Finish finish;
};

/// A point of a lathe's or a sweep's profile, with the finish from there onward.
struct ProfilePoint {
    Vec2 position{};
    Finish finish;
};
using Profile = std::vector<ProfilePoint>;

/// A closed skin over sections that all have the same number of points.
Surface Loft(const std::vector<Section>& sections);
Surface Lathe(const Profile& profile, int sides, float arcDegrees);
/// A unit ball of triangles, with `rings` staggered rings of corners between its poles.
Surface FacetedBall(int sides, int rings, const Finish& finish);
/// The profile carried through the course's frames at `joints`.
Surface Sweep(const Profile& profile, const Course& course, const std::vector<float>& joints,
              bool capped);
Surface Beam(const std::vector<Vec3>& points, float startRadius, float endRadius, int sides,
             const Finish& finish);
/// In the plane z = 0, facing -Z.
Surface Panel(const Outline& outline, const Finish& finish);

}  // namespace kerbside::bake
