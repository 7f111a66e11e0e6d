#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// A parked car that stands in the player's way.
class RandomBarrierCar : public Component {
public:
    float currentLength = 0;         ///< Its own, at scale 1.
    float targetParkAreaLength = 0;  ///< Of the bay that it stands beside.

    static void Describe(TypeInfo<RandomBarrierCar>& type);

    /// Backs the car from the middle of the bay until its tail is level with the bay's end.
    void AdjustParkingAreaBarrierCarPosition();
    void AdjustParkingAreaBarrierCarPosition(float busParkingAreaLength);
};

}  // namespace kerbside
