/*
 * Declares a component that ties one car to a speed gauge and a rev gauge.
 */
#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Car;
class ImageSlot;

/// The gauges in a cab.
class FirstRPMInfo : public Component {
public:
    Ref<ImageSlot> engineRmpSlot;
    Ref<Car> userCar;
    Ref<ImageSlot> speedSlot;
    // Multiplies the speed only; the revs are shown unscaled.
    float speedScale = 1;

    static void Describe(TypeInfo<FirstRPMInfo>& type);

    void OnFrame() override;
};

}  // namespace kerbside
