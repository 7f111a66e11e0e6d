/*
 * Loops one rotor sound from the start and drives its pitch and volume from the helicopter's power
 * every frame.
 */
#include "level/vehicle/HelicopterAudioCtrl.h"

#include "core/TimeManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/TypeInfo.h"
#include "level/vehicle/Helicopter.h"

namespace kerbside {

void HelicopterAudioCtrl::Describe(TypeInfo<HelicopterAudioCtrl>& type) {
    type.Field("audioClip", &HelicopterAudioCtrl::audioClip)
        .Field("effect3D", &HelicopterAudioCtrl::effect3D);
}

void HelicopterAudioCtrl::OnStart() {
    helicopter = GetComponent<Helicopter>();
    audioSound = AddComponent<AudioSource>();
    audioSound->clip = audioClip;
    audioSound->loop = true;
    // Starts silent, so nothing is heard before the first frame sets the levels.
    audioSound->volume = audioSound->pitch = 0;
    audioSound->spatialBlend = effect3D;
    audioSound->Play();
}

void HelicopterAudioCtrl::OnFrame() {
    // A power of 0.5 gives 0.6, and the limit of 1 is reached at about 0.83.
    audioSound->pitch = Clamp01(helicopter->powerValue * 1.2f);
    audioSound->volume = TimeManager::Scale() == 0 ? 0 : audioSound->pitch;
}

}  // namespace kerbside
