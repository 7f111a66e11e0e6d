/*
 * Spins the blades every frame at a rate taken from the helicopter's power.
 */
#include "level/vehicle/Airscrew.h"

#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "level/vehicle/Helicopter.h"

namespace kerbside {

void Airscrew::Describe(TypeInfo<Airscrew>& type) {
    type.Field("maxSpeed", &Airscrew::maxSpeed).Property("nowSpeed", &Airscrew::nowSpeed);
}

void Airscrew::OnStart() {
    helicopter = GetTransform().Root().GetComponent<Helicopter>();
}

void Airscrew::OnFrame() {
    if (!helicopter) return;
    // Full speed comes before full power: 0.5 gives 0.55 × 2000 = 1100 degrees a second, and from
    // about 0.91 it stays at 2000.
    nowSpeed = Clamp01(helicopter->powerValue * 1.1f) * maxSpeed;
    GetTransform().Rotate({0, 0, nowSpeed * Time::Delta()});
}

}  // namespace kerbside
