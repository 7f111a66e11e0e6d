/*
 * Describes the forwarder's settings, the axis name and the two registries, under text names.
 */
#include "level/controls/AxisForwarder.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void AxisForwarder::Describe(TypeInfo<AxisForwarder>& type) {
    type.Field("axisName", &AxisForwarder::axisName)
        .Field("from", &AxisForwarder::from)
        .Field("to", &AxisForwarder::to);
}

}  // namespace kerbside
