#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class AudioSource;

/// Has a source muted and paused while sound effects are switched off.
class SoundVolumeCheck : public Component {
public:
    Ref<AudioSource> targetAudioSource;  ///< When empty, the one on this object.

    static void Describe(TypeInfo<SoundVolumeCheck>& type);

    void CheckAudioSoundVolume();
    /// A designer's operation: takes the source on this object when none is set.
    void Reset();

    void OnStart() override;
};

}  // namespace kerbside
