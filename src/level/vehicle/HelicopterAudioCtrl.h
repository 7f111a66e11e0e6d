#pragma once

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class AudioClip;
class AudioSource;
class Helicopter;

/// The sound of the rotor of the `Helicopter` on its object.
class HelicopterAudioCtrl : public Component {
public:
    Asset<AudioClip> audioClip;
    float effect3D = 0.1f;  ///< How much it is heard from its place, from 0 to 1.

    static void Describe(TypeInfo<HelicopterAudioCtrl>& type);

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<AudioSource> audioSound;
    Ref<Helicopter> helicopter;
};

}  // namespace kerbside
