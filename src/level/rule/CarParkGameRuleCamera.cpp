// Where the camera looks and the guidance arrow points.
#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Car.h"
#include "engine/tween/Tweens.h"
#include "level/camera/OPCamera.h"
#include "level/camera/SmoothFollow.h"
#include "level/hud/InGameMission.h"
#include "level/hud/MissionArrow.h"
#include "level/rule/CarParkGameRule.h"
#include "ui/tweens/UITween.h"
#include "world/chase/ThiefRoadContorller.h"

namespace kerbside {

namespace {

// Sets the length of the turn before raising the flag, so the camera never sees a request with the
// previous duration.
void TurnOpeningCamera(float seconds) {
    OPCamera::_instance->rotateTime = seconds;
    OPCamera::_instance->needRotate = true;
}

}  // namespace

void CarParkGameRule::AimCamera(std::string_view childOfCar) {
    followCamera->target = userCar->GetTransform().Find(childOfCar);
}

// Switches the follow camera and then matches the dashboard to it. Only the exact name "Camera2"
// aims at "CameraTarget2"; other names use "CameraTarget".
void CarParkGameRule::ChangeCameraByName(const std::string& name, bool ignoreTimedeltaTime) {
    Log::Info("zzzz{}", name);
    AimCamera(name == "Camera2" ? "CameraTarget2" : "CameraTarget");
    followCamera->ChangeCameraByName(name);
    if (ignoreTimedeltaTime) followCamera->UpdateCamera(true);
    // Read after the switch, so the dashboard follows the new camera: hidden in first person,
    // shown otherwise.
    if (followCamera->isFirstPerson) {
        UITween::HideTween("UIDashboard");
    } else {
        UITween::ShowTween("UIDashboard");
    }
}

void CarParkGameRule::ChangeCameraByNameWithFade(const std::string& name, float fadetime,
                                                 float duration, bool /*ignoreTimedeltaTime*/) {
    followCamera->ChangeCameraByNameWithFade(name, fadetime, duration);
    // The real switch comes just after the fade time, so a fadetime of 0.5 changes the camera at
    // 0.51 s. The name is captured by copy because the caller's string may be gone by then.
    tween::DelayedCall(this, fadetime + 0.01f, [this, name] { ChangeCameraTo(name); });
}

void CarParkGameRule::ChangeCameraByNameWithFade(const CameraFade& fade) {
    ChangeCameraByNameWithFade(fade.name, fade.fadetime, fade.duration, false);
}

void CarParkGameRule::ChangeCameraTo(const std::string& name) {
    ChangeCameraByName(name, false);
}

void CarParkGameRule::ChangeCameraToNormal() {
    // An index outside the list, or an empty list, makes at() throw.
    ChangeCameraTo(cameraList.at(nowCameraIndex));
}

void CarParkGameRule::CameraNextChange() {
    if (!userCar->canControl) return;
    // With three cameras the index runs 0, 1, 2 and then back to 0.
    nowCameraIndex = WrapIndex(nowCameraIndex + 1, static_cast<int>(cameraList.size()));
    ChangeCameraToNormal();
}

void CarParkGameRule::ShowOP() {
    StartTask(PlayOpening());
}

Task CarParkGameRule::PlayOpening() {
    userCar->canControl = false;
    UI->SetActive(false);
    co_await Seconds(DelayOP1);
    TurnOpeningCamera(rotateTime1);
    // This wait covers the whole first turn plus a pause, so the second turn cannot cut the first
    // short.
    co_await Seconds(rotateTime1 + DelayOP2);
    TurnOpeningCamera(rotateTime2);
    co_await Seconds(rotateTime2);
    ThiefRoadContorller::_instance->OpenAll();
    co_await Seconds(DelayOP3);

    OPCamera::_instance->GetObject().SetActive(false);
    UI->SetActive(true);
    UITween::ShowTween("UIDashboard");
    // Stops the car before control returns, so it starts from rest.
    userCar->GetBody().SetVelocity({});
    userCar->canControl = true;
    ResetButton();
}

void CarParkGameRule::FreashLookTarget() {
    arrow->lookTarget = ingameMission->GetNearestTarget(userCar->GetTransform(), arrowLookOther);
    // When no other target is left, the arrow drops back to the main ones, and the next call
    // searches with the flag off.
    if (arrowLookOther && !arrow->lookTarget) ChangeToLookMain();
}

void CarParkGameRule::ChangeToLookMain() {
    arrow->ChangeColor(colours::green);
    arrowLookOther = false;
}

void CarParkGameRule::ChangeToLookOther() {
    arrow->ChangeColor(colours::red);
    arrowLookOther = true;
}

}  // namespace kerbside
