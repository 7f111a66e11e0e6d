/*
 * Plays two loops from the start and blends them every frame by throttle and speed. The running
 * loop's target volume is a share from 0 to 1, and the idling loop gets the rest.
 */
#include "level/vehicle/AudioCtrl.h"

#include "core/TimeManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Body.h"
#include "engine/scene/TypeInfo.h"
#include "level/vehicle/VehicleController.h"

namespace kerbside {

void AudioCtrl::Describe(TypeInfo<AudioCtrl>& type) {
    type.Field("lowClip", &AudioCtrl::lowClip)
        .Field("hightClip", &AudioCtrl::hightClip)
        .Field("motoPitch", &AudioCtrl::motoPitch)
        .Field("maxPitch", &AudioCtrl::maxPitch)
        .Property("pitch", &AudioCtrl::pitch);
}

void AudioCtrl::OnStart() {
    motoSound = StartLoop(lowClip);
    runSound = StartLoop(hightClip);
    motoSound->pitch = motoPitch;
    car = GetComponent<VehicleController>();
}

void AudioCtrl::OnFrame() {
    constexpr float pitchPerSpeed = 0.1f;
    float running = 0;
    if (VirtualInput::Of(Registry::Driving).Axis(car->ThrottleAxisName) != 0) {
        // With the default maxPitch of 0.6, a speed of 3 gives pitch 0.3 and a running share of
        // 0.5; from 6 upwards both are at their limit.
        pitch = Clamp(Length(car->rigibody->Velocity()) * pitchPerSpeed, 0, maxPitch);
        running = InverseLerp(0, maxPitch, pitch);
    } else {
        // With the throttle released the pitch sinks by 1 a second, whatever the speed, and the
        // idling loop takes over.
        pitch = MoveTowards(pitch, 0, Time::Delta());
    }
    runSound->pitch = pitch;
    runSound->volume = MoveTowards(runSound->volume, running, Time::Delta());
    motoSound->volume = MoveTowards(motoSound->volume, 1 - running, Time::Delta());
    // Written directly instead of faded, so stopped time silences both loops at once. They fade in
    // again from 0 afterwards.
    if (TimeManager::Scale() == 0) runSound->volume = motoSound->volume = 0;
}

Ref<AudioSource> AudioCtrl::StartLoop(Asset<AudioClip> clip) {
    const Ref<AudioSource> source = AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->spatialBlend = 0.5f;
    source->loop = true;
    source->Play();
    return source;
}

}  // namespace kerbside
