/*
 * Finds an audio source on start and enrols it with SoundSetting, in the list that takes no notice
 * of time freezes.
 */
#include "core/sound/SoundVolumeCheck.h"

#include "core/sound/SoundSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SoundVolumeCheck::Describe(TypeInfo<SoundVolumeCheck>& type) {
    type.Field("targetAudioSource", &SoundVolumeCheck::targetAudioSource)
        .Method("CheckAudioSoundVolume", &SoundVolumeCheck::CheckAudioSoundVolume)
        .Method("Reset", &SoundVolumeCheck::Reset);
}

void SoundVolumeCheck::Reset() {
    if (!targetAudioSource) targetAudioSource = GetComponent<AudioSource>();
}

// Calling this again changes nothing for a source already enrolled, as SoundSetting skips
// duplicates.
void SoundVolumeCheck::CheckAudioSoundVolume() {
    Reset();
    if (targetAudioSource) SoundSetting::AdditionSoundAudio(targetAudioSource, false);
}

void SoundVolumeCheck::OnStart() {
    CheckAudioSoundVolume();
}

}  // namespace kerbside
