/*
 * Turns the gap to the player's car into a wanted speed, then moves the guide's own speed towards
 * it by a limited amount a frame. Without a player's car the guide keeps the speed it has.
 */
#include "world/traffic/NPCSpeedControl.h"

#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Car.h"
#include "engine/scene/TypeInfo.h"
#include "level/rule/CarParkGameRule.h"
#include "world/traffic/NPCCarGuider.h"

namespace kerbside {

void NPCSpeedControl::Describe(TypeInfo<NPCSpeedControl>& type) {
    type.Field("nPCCarGuider", &NPCSpeedControl::nPCCarGuider)
        .Field("keepDiatance", &NPCSpeedControl::keepDiatance)
        .Field("maxSpeed", &NPCSpeedControl::maxSpeed)
        .Field("changeFastSpeed", &NPCSpeedControl::changeFastSpeed)
        .Field("userCarVelocity", &NPCSpeedControl::userCarVelocity)
        .Field("taragetSpeed", &NPCSpeedControl::taragetSpeed)
        .Field("nowDistance", &NPCSpeedControl::nowDistance)
        .Method("SpeedControl", &NPCSpeedControl::SpeedControl);
}

void NPCSpeedControl::SpeedControl() {
    if (!target()) return;
    nowDistance = Distance(GetTransform().Position(), target()->GetTransform().Position());
    const float shortfall = keepDiatance - nowDistance;
    if (isBackwardSpeed()) {
        // The speed below is a length and has no sign, so a player backing up would otherwise
        // still drive the guide onwards.
        taragetSpeed = 0;
    } else if (shortfall >= 0) {
        taragetSpeed = carSpeed() + std::min(shortfall, maxSpeed);
    } else {
        // With 20 metres to keep and a gap of 30, the shortfall is -10: a player at 15 gives 5,
        // and one at 8 gives 0, not -2.
        taragetSpeed = Clamp(carSpeed() + shortfall, 0, maxSpeed);
    }
    nPCCarGuider->speed =
        MoveTowards(nPCCarGuider->speed, taragetSpeed, changeFastSpeed * Time::Delta());
}

Ref<Car> NPCSpeedControl::target() {
    if (!_target && CarParkGameRule::single) _target = CarParkGameRule::single->userCar;
    return _target;
}

float NPCSpeedControl::carSpeed() {
    userCarVelocity = Flat(target()->GetBody().Velocity());
    return Length(userCarVelocity);
}

bool NPCSpeedControl::isBackwardSpeed() {
    return Dot(Flat(target()->GetBody().Velocity()), target()->GetTransform().Forward()) < 0;
}

}  // namespace kerbside
