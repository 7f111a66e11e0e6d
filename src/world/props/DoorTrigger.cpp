/*
 * Turns trigger events into door tweens. Entering and leaving both pass TriggerCondition and then
 * ToggleDoorState, which records the state in inOpenFlag and plays either the named tweens or a
 * list. The flag is one state, not a count of cars, so a car with several colliders opens the door
 * once.
 */
#include "world/props/DoorTrigger.h"

#include "engine/base/Strings.h"
#include "engine/physics/Body.h"
#include "engine/physics/Car.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Project.h"
#include "engine/scene/TypeInfo.h"
#include "level/rule/CarParkGameRule.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

void DoorTrigger::Describe(TypeInfo<DoorTrigger>& type) {
    type.Field("targetLayerName", &DoorTrigger::targetLayerName)
        .Field("openDoorName", &DoorTrigger::openDoorName)
        .Field("openDoorTweens", &DoorTrigger::openDoorTweens)
        .Field("closeDoorName", &DoorTrigger::closeDoorName)
        .Field("closeDoorTweens", &DoorTrigger::closeDoorTweens)
        .Field("maxSpeed", &DoorTrigger::maxSpeed)
        .Field("inOpenFlag", &DoorTrigger::inOpenFlag)
        .Method("ToggleDoorState", &DoorTrigger::ToggleDoorState);
}

bool DoorTrigger::TriggerCondition(const Collider& other) const {
    return IsEnabled() && !other.trigger && Contains(other.Name(), "car") &&
           other.GetTransform().Root().Layer() == Project::Current().LayerIndex(targetLayerName);
}

void DoorTrigger::ToggleDoorState(bool open) {
    inOpenFlag = open;
    const std::string& name = open ? openDoorName : closeDoorName;
    // A name takes precedence: the list is not played even if it has entries.
    if (!name.empty()) return open ? UITween::ShowTween(name) : UITween::HideTween(name);
    for (const Ref<UITween>& tween : open ? openDoorTweens : closeDoorTweens) {
        if (tween) open ? tween->Show() : tween->Hide();
    }
}

void DoorTrigger::OnTriggerEnter(Collider& other) {
    if (inOpenFlag || !TriggerCondition(other)) return;
    ToggleDoorState(true);

    const auto car = other.GetTransform().Root().GetComponent<Car>();
    // The door opens for other cars too, but only the user's car is slowed, and only while there
    // is a game rule.
    if (!car || !CarParkGameRule::instanse || car != CarParkGameRule::instanse->userCar) return;
    const Vec3 velocity = car->GetBody().Velocity();
    // Keeps the direction and cuts the length: with a limit of 2, (3, 0, 4) has length 5 and
    // becomes (1.2, 0, 1.6).
    if (Length(velocity) > maxSpeed) car->GetBody().SetVelocity(Normalised(velocity) * maxSpeed);
}

void DoorTrigger::OnTriggerExit(Collider& other) {
    if (inOpenFlag && TriggerCondition(other)) ToggleDoorState(false);
}

}  // namespace kerbside
