/*
 * Keeps a line as child objects in the scene: appending creates one, and the polyline is gathered
 * anew from their present positions on each call.
 */
#include "engine/spline/Spline.h"

#include "engine/scene/SceneObject.h"
#include "engine/spline/ControlPoint.h"

namespace kerbside {

Ref<ControlPoint> Spline::Append(Vec3 position) {
    const Ref<SceneObject> point = CreateObject("Point", GetTransform());
    point->GetTransform().SetPosition(position);
    return point->AddComponent<ControlPoint>();
}

Polyline Spline::Line() const {
    Polyline line;
    for (const auto& point : GetComponentsInChildren<ControlPoint>()) line.Add(point->Position());
    return line;
}

}  // namespace kerbside
