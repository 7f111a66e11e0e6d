/*
 * Places a car at this object's pose and then completes the step. The guide car is placed and
 * woken in a single frame. The player's vehicle takes longer: PlacePlayer moves it, CarSetNotMove
 * stills it with its wheels off, and Reset turns the wheels on again and completes the step. In
 * free mode the completion also stores the position of the player's vehicle.
 */
#include "level/mission/SetCarPositionNode.h"

#include "engine/physics/Body.h"
#include "engine/physics/Car.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/TypeInfo.h"
#include "frontend/ModeInfo.h"
#include "level/rule/CarParkGameRule.h"
#include "world/traffic/NPCCarGuider.h"

namespace kerbside {

void SetCarPositionNode::Describe(TypeInfo<SetCarPositionNode>& type) {
    type.Base<MissionNode>()
        .Field("view", &SetCarPositionNode::view)
        .Field("isNPC", &SetCarPositionNode::isNPC)
        .Method("CarSetNotMove", &SetCarPositionNode::CarSetNotMove)
        .Method("Reset", &SetCarPositionNode::Reset);
}

void SetCarPositionNode::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isNPC, "isNPC");
}

void SetCarPositionNode::MissionInit() {
    MissionNode::MissionInit();
    if (view) view->SetActive(false);
}

void SetCarPositionNode::MissionStart() {
    // A second start is ignored altogether, so it neither moves a car nor leads on to the next
    // step.
    if (std::exchange(startDoonce, false)) MissionNode::MissionStart();
}

void SetCarPositionNode::OnFrame() {
    if (!isActive) return;
    if (isNPC) {
        PlaceGuideCar();
    } else if (doOnce && CarParkGameRule::single->userCar) {
        PlacePlayer();
    }
}

void SetCarPositionNode::PlaceGuideCar() {
    if (const Ref<NPCCarGuider> guide = CarParkGameRule::single->NPCCar) {
        guide->GetTransform().SetPose(GetTransform().Position(), GetTransform().Rotation());
        guide->GetObject().SetActive(true);
    }
    // Runs even without a guide car, so that the mission does not stall here.
    MissionComplete();
    doOnce = false;
}

void SetCarPositionNode::PlacePlayer() {
    // The step stays active until Reset, and without this the frames in between would place the
    // vehicle again.
    doOnce = false;
    userCar = CarParkGameRule::single->userCar;
    userCarRigidbody = userCar->GetBody();
    // Kinematic only while the pose is set; CarSetNotMove turns it off again.
    userCarRigidbody->kinematic = true;
    userCar->GetTransform().SetPose(GetTransform().Position(), GetTransform().Rotation());
    CarSetNotMove();
}

void SetCarPositionNode::CarSetNotMove() {
    userCarRigidbody->kinematic = false;
    wheelColliders = userCar->GetComponentsInChildren<WheelCollider>();
    Still(false);
    CallAfter("Reset", 0.02f);
}

void SetCarPositionNode::Reset() {
    Still(true);
    MissionComplete();
}

// Both calls clear the velocities, since the body is free to pick up speed between them. The
// wheels must have been collected before the first.
void SetCarPositionNode::Still(bool wheelsOn) {
    for (const Ref<WheelCollider>& wheel : wheelColliders) wheel->SetEnabled(wheelsOn);
    userCarRigidbody->SetVelocity({});
    userCarRigidbody->SetAngularVelocity({});
}

void SetCarPositionNode::MissionComplete() {
    MissionNode::MissionComplete();
    if (!ModeInfo::GetSington()->IsInFreeMode()) return;
    const Transform& car = CarParkGameRule::single->userCar->GetTransform();
    CarParkGameRule::single->StorePosition(car.Position(), car.Angles());
}

}  // namespace kerbside
