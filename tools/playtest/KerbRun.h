#pragma once

#include <vector>

#include "engine/input/VirtualInput.h"
#include "world/roads/RoadLayout.h"

namespace kerbside {
class Car;
}

namespace kerbside::playtest {

/// Drives the player's vehicle along the kerb on its right, its side a little way off the kerb, at
/// a steady speed: the line under the roadside trees and past the street furniture. It steers
/// through the same axes as a player, taps tips away, and lets go of the axes when destroyed.
class KerbRun {
public:
    /// Metres a second, and metres between the vehicle's side and the kerb.
    KerbRun(float speed, float gap);

    /// Sets the controls for the coming frame; nothing while the vehicle is out of control.
    void Drive();

private:
    struct Kerb {
        const RoadLayout* tile = nullptr;
        const Polyline* line = nullptr;
    };
    /// The kerb on the vehicle's right on the tile under it, running its way.
    Kerb KerbBeside(const Car& car) const;
    void Steer(const Car& car, Vec3 aim);
    void HoldSpeed(const Car& car);

    float speed;
    float gap;
    float halfWidth = 0;
    std::vector<Ref<RoadLayout>> tiles;
    VirtualAxis steering;
    VirtualAxis throttle;
    VirtualAxis brake;
};

}  // namespace kerbside::playtest
