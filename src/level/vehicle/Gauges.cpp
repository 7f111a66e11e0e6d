/*
 * Works out the two readings and sends them to their gauges.
 */
#include "level/vehicle/Gauges.h"

#include "engine/physics/Car.h"
#include "level/rule/CarParkGameRule.h"
#include "ui/gauges/ImageSlot.h"

namespace kerbside {

void ShowOnGauges(const Car& car, float speedScale, ImageSlot& speed, ImageSlot& revs) {
    speed.FreshInfo(car.Speed() * speedScale);

    const Ref<CarParkGameRule> rule = CarParkGameRule::instanse;
    const bool backing = car.throttleInput < -0.05f;
    // While backing with a share of 0.5 and a maximum of 6000, the revs shown stop at 3000.
    // Without a rule the full range applies.
    const float share = backing && rule ? rule->backwardEngineRpmPercent : 1;
    revs.FreshInfo(std::min(car.EngineSpeed(), car.MaxEngineSpeed() * share));
}

}  // namespace kerbside
