/*
 * Plays an arrest from the touch to the return of control. The trigger locks out further catches,
 * places and halts the vehicle and ends the thief's run. Two timers start together: CallPolice
 * changes the camera and has OnFrame create the arrest scene, while Release later clears it,
 * updates the score and sets the other thieves running.
 */
#include "world/chase/playCrashAnim.h"

#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Car.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "level/camera/SmoothFollow.h"
#include "level/rule/CarParkGameRule.h"
#include "ui/tweens/UITween.h"
#include "world/chase/ThiefRoadContorller.h"
#include "world/chase/normalRobberMove.h"

namespace kerbside {

namespace {

/// Seconds from the catch until the police are there.
constexpr float leadIn = 1.5f;

}  // namespace

void playCrashAnim::Describe(TypeInfo<playCrashAnim>& type) {
    type.Field("policePosition", &playCrashAnim::policePosition)
        .Field("AnimPrefab", &playCrashAnim::AnimPrefab)
        .Field("policePointDelay", &playCrashAnim::policePointDelay)
        .Field("fixRate", &playCrashAnim::fixRate)
        .Property("hasCheckThief", &playCrashAnim::hasCheckThief)
        .Property("policePoint", &playCrashAnim::policePoint)
        .Method("FixPosition", &playCrashAnim::FixPosition);
}

void playCrashAnim::OnTriggerEnter(Collider& other) {
    if (other.Tag() != "Thief" || hasCheckThief) return;
    const Ref<normalRobberMove> thief = other.GetComponent<normalRobberMove>();
    // An escaped thief stays active for another second and could still be touched, but his fate is
    // settled.
    if (thief->HasEscaped()) return;

    UITween::ShowTween("crashMask");
    // Has to be set before OnCrash marks the thief as caught, since ThiefNode then takes a cleared
    // flag for the end of the arrest.
    hasCheckThief = true;
    CrashThief = thief;
    FixPosition();
    Log::Info("Crash object:   {}", thief->Name());
    Halt();
    thief->OnCrash();
    thief->cc->SetEnabled(false);
    tween::DelayedCall(this, leadIn, [this] { CallPolice(); });
    StartTask(Release());
}

void playCrashAnim::FixPosition() {
    const int index = CrashThief->RoadPointsIndex;
    // A stretch needs a point on either side: index 0 has none before it, and an index past the
    // last has none ahead.
    if (index < 1 || index >= std::ssize(CrashThief->RoadPoints)) return;

    const Vec3 StartPosition = CrashThief->RoadPoints[index - 1]->Position();
    const Vec3 EndPosition = CrashThief->RoadPoints[index]->Position();
    const Vec3 position = GetTransform().Position();
    const Vec3 roadVector3 = Normalised(EndPosition - StartPosition);
    const Vec3 carVector3 = position - StartPosition;
    const float cosNum = Dot(roadVector3, Normalised(carVector3));
    // Projects the vehicle onto the stretch. From (0, 0, 0) towards (0, 0, 10), a vehicle at (3,
    // 0, 4) is 5 m away with a cosine of 0.8, so its foot lies at z = 4. The default `fixRate`
    // then puts it at (-5, 0, 4).
    const Vec3 targetVector3 = roadVector3 * (Length(carVector3) * cosNum);
    const Vec3 targetPosition = StartPosition + targetVector3;
    GetTransform().SetPosition({targetPosition.x - fixRate, position.y, targetPosition.z});
}

void playCrashAnim::Halt() {
    Car& car = *GetComponent<Car>();
    car.GetBody().SetVelocity({});
    car.canControl = false;
}

void playCrashAnim::CallPolice() {
    // Any name that contains "car8" gets the other camera.
    const bool isDoubleDecker = Name().find("car8") != std::string::npos;
    CarParkGameRule::single->followCamera->ChangeCameraByName(isDoubleDecker ? "Camera6"
                                                                             : "Camera2");
    isReadyToPlay = true;
}

void playCrashAnim::OnFrame() {
    // Takes the request back as it reads it, so each call for the police creates one scene.
    if (!std::exchange(isReadyToPlay, false)) return;
    Halt();
    policePoint = Instantiate(AnimPrefab, {.position = policePosition->Position(),
                                           .rotation = GetTransform().Rotation()});
}

Task playCrashAnim::Release() {
    // Counted from the catch, not from the arrival of the police: 3.5 s by default.
    co_await Seconds(leadIn + policePointDelay);
    Destroy(policePoint);
    Log::Info("policePoint has been destoryed");
    hasCheckThief = false;

    CarParkGameRule& rule = *CarParkGameRule::single;
    --rule.ThiefNum;
    ++rule.ThiefCatch;
    ThiefRoadContorller::instance()->RunAllRobbers();
    if (rule.ThiefNum == 0) rule.CheckMission();
    // CheckMission may just have decided the level. In that case the vehicle stays without control
    // and the camera where it is.
    if (rule.iswin || rule.isFail) co_return;
    rule.userCar->canControl = true;
    rule.ChangeCameraToNormal();
}

}  // namespace kerbside
