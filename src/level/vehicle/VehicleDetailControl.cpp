/*
 * Keeps gauges, horn, steering wheel, indicators and headlights in line with the player's car.
 * Init has to come first: it fetches userCar, without which OnFrame does nothing, and userData.
 * Changes of the lights go through NotificationCenter: a button method alters its own state and
 * posts, and each observing instance copies the sender's state in FreshWarningFlag or
 * FreshHeadBeam before showing it. Gauges, horn and steering wheel are instead brought up to date
 * in OnFrame.
 */
#include "level/vehicle/VehicleDetailControl.h"

#include "core/data/Main.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/physics/Car.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Button.h"
#include "level/rule/CarParkGameRule.h"
#include "level/vehicle/Gauges.h"
#include "ui/animation/FrameImageAnimation.h"
#include "ui/gauges/ImageSlot.h"

namespace kerbside {
namespace {

void Show(Ref<SceneMember> part, bool shown) {
    if (part) part->GetObject().SetActive(shown);
}

void Blink(Ref<FrameImageAnimation> lamp, bool on) {
    Show(lamp, on);
    if (!lamp || !on) return;
    // Each start is from frame 0 with a full interval ahead, so left and right lamps of equal
    // interval blink in step when lit together.
    lamp->nextLeftTime = lamp->frameInterval;
    lamp->SetFrameIndex(0);
}

}  // namespace

// "FreshWarningFlag" and "FreshHeadBeam" are spelled out again in Init and in the methods that
// post them, so a rename has to be made in all those places.
void VehicleDetailControl::Describe(TypeInfo<VehicleDetailControl>& type) {
    type.Field("highbeam", &VehicleDetailControl::highbeam)
        .Field("highbeamLight", &VehicleDetailControl::highbeamLight)
        .Field("lowbeam", &VehicleDetailControl::lowbeam)
        .Field("lowbeamLight", &VehicleDetailControl::lowbeamLight)
        .Field("headLightNone", &VehicleDetailControl::headLightNone)
        .Field("headLightDash", &VehicleDetailControl::headLightDash)
        .Field("leftTurnWarningAnimation", &VehicleDetailControl::leftTurnWarningAnimation)
        .Field("rightTurnWarningAnimation", &VehicleDetailControl::rightTurnWarningAnimation)
        .Field("bothTurnWarningAnimation", &VehicleDetailControl::bothTurnWarningAnimation)
        .Field("turnWarningAudioSource", &VehicleDetailControl::turnWarningAudioSource)
        .Field("speedSlot", &VehicleDetailControl::speedSlot)
        .Field("engineRmpSlot", &VehicleDetailControl::engineRmpSlot)
        .Field("speedScale", &VehicleDetailControl::speedScale)
        .Field("vehicleSteeringWheel", &VehicleDetailControl::vehicleSteeringWheel)
        .Field("vehicleSteeringWheelMoveSpeed",
               &VehicleDetailControl::vehicleSteeringWheelMoveSpeed)
        .Field("steeringAngleDirection", &VehicleDetailControl::steeringAngleDirection)
        .Field("hornButton", &VehicleDetailControl::hornButton)
        .Field("carHorns", &VehicleDetailControl::carHorns)
        .Field("bodyMeshRendererList", &VehicleDetailControl::bodyMeshRendererList)
        .Field("targetCompartment", &VehicleDetailControl::targetCompartment)
        .Property("currentHeadLightState", &VehicleDetailControl::currentHeadLightState)
        .Property("currentWarningFlag", &VehicleDetailControl::currentWarningFlag)
        .Method("HornButtonDown", &VehicleDetailControl::HornButtonDown)
        .Method("HornButtonUP", &VehicleDetailControl::HornButtonUP)
        .Method("OnToggleWarning", &VehicleDetailControl::OnToggleWarning)
        .Method("OnNextHeadLight", &VehicleDetailControl::OnNextHeadLight)
        .Method("FreshWarningFlag", &VehicleDetailControl::FreshWarningFlag)
        .Method("FreshHeadBeam", &VehicleDetailControl::FreshHeadBeam)
        .Method("ToggleFirstCameraView", &VehicleDetailControl::ToggleFirstCameraView);
}

void VehicleDetailControl::Init(HeadlightState targetLightState, WarningFlag targetFlag) {
    isHornButtonDown = false;
    nowCarIndex = -1;
    currentHeadLightState = targetLightState;
    currentWarningFlag = targetFlag;

    userCar = CarParkGameRule::instanse->userCar;
    // Each gauge keeps its own maxSlot and takes its range from the car. The topSpeed that
    // PartyBus works out from the car record has to be in place before this.
    speedSlot->Init(speedSlot->maxSlot, userCar->topSpeed);
    engineRmpSlot->Init(engineRmpSlot->maxSlot, userCar->MaxEngineSpeed());

    userData = Main::Sington()->GetUserData();
    const bool day = userData->isDayTime;
    if (lowbeamLight) {
        lowbeamLight->intensity =
            day ? userData->dayTimeLowBeamIntensity : userData->nightTimeLowBeamIntensity;
    }
    if (highbeamLight) {
        highbeamLight->intensity =
            day ? userData->dayTimeHightBeamIntensity : userData->nightTimeHightBeamIntensity;
    }

    // The observers are added before the posts so that this instance hears its own and shows its
    // first state. FreshHeadBeam reads userData, which therefore has to be loaded by now.
    const auto center = NotificationCenter::DefaultCenter();
    center->AddObserver(this, "FreshWarningFlag");
    center->AddObserver(this, "FreshHeadBeam");
    center->PostNotification(this, "FreshWarningFlag");
    center->PostNotification(this, "FreshHeadBeam");
}

Ref<AudioSource> VehicleDetailControl::NowCarHorn() {
    if (carHorns.empty() || !userData) return nullptr;
    // -1 means not worked out yet. Init sets it again, so a change of car is picked up there.
    if (nowCarIndex == -1) {
        const std::string key = userData->nowcar;
        // The number after the first three characters, less 1: "car3" gives 2. A shorter key, one
        // with no number there, and "car0" all give 0.
        nowCarIndex = key.size() > 3 ? std::max(ParseInt(key.substr(3)).value_or(1), 1) - 1 : 0;
    }
    // With 2 horns listed, index 2 becomes 1. The list is not empty here, so size() - 1 cannot
    // wrap round.
    return carHorns[std::min(static_cast<size_t>(nowCarIndex), carHorns.size() - 1)];
}

void VehicleDetailControl::OnToggleWarning(int flagValue) {
    const auto flag = static_cast<WarningFlag>(flagValue);
    // With Left on, a 1 turns it off and a 3 changes it to Both.
    currentWarningFlag = flag == currentWarningFlag ? WarningFlag::None : flag;
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreshWarningFlag");
}

void VehicleDetailControl::OnNextHeadLight() {
    using enum HeadlightState;
    // Where headlights are required at night, FreshHeadBeam turns None into LowBeam, so there the
    // button goes back and forth between the two beams.
    currentHeadLightState = currentHeadLightState == None      ? LowBeam
                            : currentHeadLightState == LowBeam ? HighBeam
                                                               : None;
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreshHeadBeam");
}

void VehicleDetailControl::FreshWarningFlag(const NotificationCenter::Notification& note) {
    using enum WarningFlag;
    currentWarningFlag = note.sender.As<VehicleDetailControl>()->currentWarningFlag;
    SetTicking(currentWarningFlag != None);

    const bool asPair = currentWarningFlag == Both && !bothTurnWarningAnimation;
    Blink(leftTurnWarningAnimation, currentWarningFlag == Left || asPair);
    Blink(rightTurnWarningAnimation, currentWarningFlag == Right || asPair);
    Blink(bothTurnWarningAnimation, currentWarningFlag == Both);
}

void VehicleDetailControl::FreshHeadBeam(const NotificationCenter::Notification& note) {
    using enum HeadlightState;
    currentHeadLightState = note.sender.As<VehicleDetailControl>()->currentHeadLightState;
    const bool required = !userData->isDayTime && userData->requirdHeadLightInNightTime;
    // Applied after the copy, so it holds for the state given to Init as well as for the button's.
    if (currentHeadLightState == None && required) currentHeadLightState = LowBeam;

    Show(headLightDash, true);
    Show(headLightNone, currentHeadLightState == None);
    Show(lowbeam, currentHeadLightState == LowBeam);
    Show(lowbeamLight, currentHeadLightState == LowBeam);
    Show(highbeam, currentHeadLightState == HighBeam);
    Show(highbeamLight, currentHeadLightState == HighBeam);
}

void VehicleDetailControl::ToggleFirstCameraView(bool targetFlag) {
    // Only the renderers are switched off; the objects themselves stay active.
    for (const Ref<MeshRenderer>& renderer : bodyMeshRendererList) {
        if (renderer) renderer->SetEnabled(!targetFlag);
    }
    Show(targetCompartment, targetFlag);
}

void VehicleDetailControl::OnFrame() {
    if (!userCar) return;
    ShowOnGauges(*userCar, speedScale, *speedSlot, *engineRmpSlot);
    if (hornButton) SoundHorn();
    if (vehicleSteeringWheel) TurnSteeringWheel();
    // Repeated in each frame after a win, so an indicator switched on later is silenced again. The
    // lamps are left alone.
    if (CarParkGameRule::instanse && CarParkGameRule::instanse->iswin) SetTicking(false);
}

void VehicleDetailControl::SoundHorn() {
    const Ref<AudioSource> horn = NowCarHorn();
    if (!horn) return;
    // Letting go ends the loop but does not cut the sound, which plays on to the end of its clip.
    // While the button is held, the IsPlaying test keeps the horn from restarting every frame.
    horn->loop = isHornButtonDown;
    if (isHornButtonDown && !horn->IsPlaying()) horn->Play();
}

void VehicleDetailControl::TurnSteeringWheel() {
    const float wanted = userCar->SteeringWheelAngle() * static_cast<float>(steeringAngleDirection);
    // At 30 degrees a second, a frame of 0.02 s moves the wheel by 0.6 degrees at most. With a
    // direction of -1, an angle of 90 from the car is approached as -90, which takes 3 s from 0.
    oldSteerAngle =
        MoveTowards(oldSteerAngle, wanted, vehicleSteeringWheelMoveSpeed * Time::Delta());
    vehicleSteeringWheel->SetLocalAngles({0, 0, oldSteerAngle});
}

void VehicleDetailControl::SetTicking(bool ticking) {
    if (!turnWarningAudioSource) return;
    // Stopped first so that going from one indicator to another starts the ticking afresh, along
    // with the lamps that Blink resets.
    turnWarningAudioSource->Stop();
    turnWarningAudioSource->loop = ticking;
    if (ticking) turnWarningAudioSource->Play();
}

}  // namespace kerbside
