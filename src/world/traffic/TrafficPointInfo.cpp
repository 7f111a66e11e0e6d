/*
 * Links the end of a spline to the nearest control point under another parent, and hands that link
 * out on request.
 */
#include "world/traffic/TrafficPointInfo.h"

#include "engine/base/Random.h"
#include "engine/scene/TypeInfo.h"
#include "engine/spline/ControlPoint.h"

namespace kerbside {

void TrafficPointInfo::Describe(TypeInfo<TrafficPointInfo>& type) {
    type.Field("nextSegments", &TrafficPointInfo::nextSegments)
        .Method("AutoGetNextTarget", &TrafficPointInfo::AutoGetNextTarget);
}

void TrafficPointInfo::AutoGetNextTarget() {
    nextSegments.clear();
    for (const Ref<ControlPoint>& point : ControlPoint::ByDistanceFrom(GetTransform().Position())) {
        // Points under the same parent belong to this spline and would lead the car back onto it.
        // The first other one is the nearest, as the list goes by distance.
        if (point->GetTransform().Parent() == GetTransform().Parent()) continue;
        nextSegments.push_back(point);
        return;
    }
}

Ref<ControlPoint> TrafficPointInfo::GetNextTarget() const {
    return Random::Pick(nextSegments);
}

}  // namespace kerbside
