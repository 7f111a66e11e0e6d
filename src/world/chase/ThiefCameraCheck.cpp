/*
 * Gives an escape a few seconds on screen. A collider tagged "Thief" starts the timer and brings
 * up the message and camera view; OnFrame counts the time and takes the view away again. `isStart`
 * links the two and is true only while the view is due.
 */
#include "world/chase/ThiefCameraCheck.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Text.h"
#include "level/hud/CarParkUICtrl.h"
#include "level/rule/CarParkGameRule.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

void ThiefCameraCheck::Describe(TypeInfo<ThiefCameraCheck>& type) {
    type.Field("ThiefCamera", &ThiefCameraCheck::ThiefCamera)
        .Field("showTime", &ThiefCameraCheck::showTime)
        .Property("isStart", &ThiefCameraCheck::isStart)
        .Method("DoThiefCamera", &ThiefCameraCheck::DoThiefCamera);
}

void ThiefCameraCheck::OnCreate() {
    ThiefCamera->SetActive(false);
}

void ThiefCameraCheck::OnTriggerEnter(Collider& other) {
    if (other.Tag() != "Thief") return;
    isStart = true;
    // A second thief restarts the count: with 4 seconds to show, one who arrives after 3 keeps the
    // view up until 7.
    timer = 0;
    DoThiefCamera();
}

void ThiefCameraCheck::DoThiefCamera() {
    // Expects that Chase::CountEscape has not yet counted this escape, since the first one gets
    // its wording from a count of zero.
    CarParkUICtrl::single->missinfo->text = CarParkGameRule::single->ThiefMiss != 0
                                                ? "Another thief has been escaped!"
                                                : "A thief has been escaped!";
    UITween::ShowTween("missinfo");
    ShowCameras(true);
    UITween::ShowTween("Endcamera");
}

void ThiefCameraCheck::OnFrame() {
    if (!isStart) return;
    timer += Time::Delta();
    if (timer < showTime) return;
    timer = 0;
    isStart = false;
    ShowCameras(false);
}

void ThiefCameraCheck::ShowCameras(bool shown) {
    ThiefCamera->SetActive(shown);
    CarParkUICtrl::single->ThiefCamera->SetActive(shown);
}

}  // namespace kerbside
