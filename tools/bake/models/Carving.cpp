/*
 * Cuts each face by the planes of a convex solid, one after another, and keeps what is below. What
 * remains after the last plane is inside, and the offcuts are outside. A solid without faces has
 * no planes, so nothing is cut off.
 */
#include "bake/models/Carving.h"

#include <algorithm>
#include <cmath>

namespace kerbside::bake {
namespace {

constexpr float thickness = 2e-4f;

struct Plane {
    Vec3 normal;
    float offset;

    float Height(const Corner& corner) const {
        const float height = glm::dot(normal, corner.position) - offset;
        // Snapped to exactly 0, so that a corner on the plane does not count as a crossing in
        // SplitOff.
        return std::abs(height) < thickness ? 0 : height;
    }
};

/// Upright, square planes come first: cutting by them leaves the fewest and plainest pieces.
std::vector<Plane> PlanesOf(const Surface& solid) {
    std::vector<Plane> planes;
    for (const Face& face : solid) {
        planes.push_back({face.Normal(), glm::dot(face.Normal(), face.corners[0].position)});
    }
    std::ranges::stable_sort(planes, std::greater(), [](const Plane& plane) {
        const Vec3 size = glm::abs(plane.normal);
        // The factor puts upright sides before level ones: a box's sides score 1, its top and
        // bottom 0.99.
        return std::max({size.x, size.y * 0.99f, size.z});
    });
    return planes;
}

Corner Between(const Corner& a, const Corner& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t),
            glm::mix(a.uv, b.uv, t), glm::mix(a.tint, b.tint, t)};
}

/// Takes what is above the plane off `face`, and returns it.
Face SplitOff(Face& face, const Plane& plane) {
    Face above{{}, face.finish, face.mapped, face.overlay};
    const auto isAbove = [&](const Corner& corner) { return plane.Height(corner) > 0; };
    if (std::ranges::none_of(face.corners, isAbove)) return above;

    std::vector<Corner> below;
    for (size_t i = 0; i < face.corners.size(); ++i) {
        const Corner &a = face.corners[i], &b = face.corners[(i + 1) % face.corners.size()];
        const float from = plane.Height(a), to = plane.Height(b);
        // A corner on the plane goes to both pieces.
        if (from >= 0) above.corners.push_back(a);
        if (from <= 0) below.push_back(a);
        // True only when the edge truly crosses. Heights 3 and -1 give t = 3 / 4, three quarters
        // of the way to `b`.
        if (from * to < 0) {
            below.push_back(Between(a, b, from / (from - to)));
            // The same corner is used on both sides, so the pieces meet exactly.
            above.corners.push_back(below.back());
        }
    }
    face.corners = std::move(below);
    return above;
}

}  // namespace

Carving Carve(const Surface& surface, const Surface& solid) {
    const std::vector<Plane> planes = PlanesOf(solid);
    Carving carving;
    for (const Face& face : surface) {
        Face rest = face;
        Surface offcuts;
        for (const Plane& plane : planes) {
            Face offcut = SplitOff(rest, plane);
            if (!offcut.IsSliver()) offcuts.push_back(std::move(offcut));
            if (rest.IsSliver()) break;
        }
        if (rest.IsSliver()) {
            // The solid missed this face, so the original is kept and its offcuts are dropped.
            carving.outside.push_back(face);
        } else {
            carving.inside.push_back(std::move(rest));
            Append(carving.outside, std::move(offcuts));
        }
    }
    return carving;
}

}  // namespace kerbside::bake
