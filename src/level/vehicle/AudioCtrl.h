#pragma once

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class AudioClip;
class AudioSource;
class VehicleController;

/// The engine sound of the `VehicleController` on its object: idling fades into running.
class AudioCtrl : public Component {
public:
    Asset<AudioClip> lowClip;    ///< Idling.
    Asset<AudioClip> hightClip;  ///< Running.
    float motoPitch = 0.6f;      ///< Of the idling sound.
    float maxPitch = 0.6f;       ///< Of the running sound.

    Ref<AudioSource> motoSound;
    Ref<AudioSource> runSound;

    static void Describe(TypeInfo<AudioCtrl>& type);

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<AudioSource> StartLoop(Asset<AudioClip> clip);

    Ref<VehicleController> car;
    float pitch = 0;
};

}  // namespace kerbside
