/*
 * Finds control points through the scene graph: the whole set sorted by distance, or one neighbour
 * by walking sibling indices under the shared parent, so sibling order is the line's order.
 */
#include "engine/spline/ControlPoint.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace kerbside {

std::vector<Ref<ControlPoint>> ControlPoint::ByDistanceFrom(Vec3 position) {
    std::vector<Ref<ControlPoint>> points = FindComponents<ControlPoint>();
    std::stable_sort(points.begin(), points.end(), [&](const auto& a, const auto& b) {
        return Distance(a->Position(), position) < Distance(b->Position(), position);
    });
    return points;
}

Vec3 ControlPoint::Position() const {
    return GetTransform().Position();
}

Ref<ControlPoint> ControlPoint::Neighbour(int step) const {
    const Ref<Transform> spline = GetTransform().Parent();
    if (!spline) return nullptr;
    // Siblings without a ControlPoint are skipped, and an empty child on either side ends the
    // walk.
    for (int i = GetTransform().SiblingIndex() + step; spline->Child(i); i += step) {
        if (const auto point = spline->Child(i)->GetComponent<ControlPoint>()) return point;
    }
    return nullptr;
}

}  // namespace kerbside
