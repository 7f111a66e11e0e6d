#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class ControlPoint;

/// On a spline's end point: lets the guide car pass on to the nearest other spline.
class TrafficPointInfo : public Component {
public:
    std::vector<Ref<ControlPoint>> nextSegments;

    static void Describe(TypeInfo<TrafficPointInfo>& type);

    void AutoGetNextTarget();
    /// None when there is no other spline.
    Ref<ControlPoint> GetNextTarget() const;

    void OnStart() override { AutoGetNextTarget(); }
};

}  // namespace kerbside
