/*
 * Passes the car and its two gauge slots to ShowOnGauges every frame. All three references are
 * followed without a test, so they must be set before the first frame.
 */
#include "level/vehicle/FirstRPMInfo.h"

#include "engine/physics/Car.h"
#include "engine/scene/TypeInfo.h"
#include "level/vehicle/Gauges.h"
#include "ui/gauges/ImageSlot.h"

namespace kerbside {

void FirstRPMInfo::Describe(TypeInfo<FirstRPMInfo>& type) {
    type.Field("engineRmpSlot", &FirstRPMInfo::engineRmpSlot)
        .Field("userCar", &FirstRPMInfo::userCar)
        .Field("speedSlot", &FirstRPMInfo::speedSlot)
        .Field("speedScale", &FirstRPMInfo::speedScale);
}

void FirstRPMInfo::OnFrame() {
    ShowOnGauges(*userCar, speedScale, *speedSlot, *engineRmpSlot);
}

}  // namespace kerbside
