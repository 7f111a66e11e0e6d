#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace kerbside {

class AudioSource;

/// Readies a clip on a source of its own, for an action to play. It takes presses and does nothing
/// with them, since controls already click by themselves.
class ButtonSound : public Component, public PointerHandler {
public:
    Asset<AudioClip> click;
    Ref<AudioSource> source;

    static void Describe(TypeInfo<ButtonSound>& type);

    void OnStart() override;
};

/// The same under a second name.
class ButtonSoundOnClick : public ButtonSound {};

}  // namespace kerbside
