/*
 * Moves a car by half of the bay length that it leaves free. The shift starts from where the car
 * stands, so a second call moves it again.
 */
#include "level/parking/RandomBarrierCar.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void RandomBarrierCar::Describe(TypeInfo<RandomBarrierCar>& type) {
    type.Field("currentLength", &RandomBarrierCar::currentLength)
        .Field("targetParkAreaLength", &RandomBarrierCar::targetParkAreaLength)
        .Method("AdjustParkingAreaBarrierCarPosition",
                Overload<>(&RandomBarrierCar::AdjustParkingAreaBarrierCarPosition))
        .Method("AdjustParkingAreaBarrierCarPosition",
                Overload<float>(&RandomBarrierCar::AdjustParkingAreaBarrierCarPosition));
}

void RandomBarrierCar::AdjustParkingAreaBarrierCarPosition() {
    // A length of zero or less counts as not set, and the car stays put.
    if (currentLength <= 0 || targetParkAreaLength <= 0) return;
    // A car of length 4 at scale 1.5 takes 6 of a bay of 12, so it moves back by 3.
    const float spare = targetParkAreaLength - currentLength * GetTransform().LocalScale().z;
    GetTransform().Translate({0, 0, -spare / 2});
}

// The length stays stored for later calls without an argument.
void RandomBarrierCar::AdjustParkingAreaBarrierCarPosition(float busParkingAreaLength) {
    targetParkAreaLength = busParkingAreaLength;
    AdjustParkingAreaBarrierCarPosition();
}

}  // namespace kerbside
