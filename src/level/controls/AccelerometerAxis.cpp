/*
 * Sets an axis once a frame from one component of the device's acceleration, scaled by a
 * multiplier that the variants share.
 */
#include "level/controls/AccelerometerAxis.h"

#include "engine/input/Input.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void AccelerometerAxis::Describe(TypeInfo<AccelerometerAxis>& type) {
    type.Field("axisName", &AccelerometerAxis::axisName)
        .Field("gyroTiltMultiplier", &AccelerometerAxis::gyroTiltMultiplier);
}

void AccelerometerAxis::OnFrame() {
    // With the default multiplier of 2, a reading of 0.6 sets 1.2.
    valueAxis.Set(Input::Acceleration().x * gyroTiltMultiplier);
}

void AccelerometerAxis_Z::OnFrame() {
    valueAxis.Set(Input::Acceleration().z * gyroTiltMultiplier);
}

}  // namespace kerbside
