/*
 * Adds a new audio source on start, replacing whatever `source` held, and hands it `click` with
 * looping off.
 */
#include "core/sound/ButtonSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void ButtonSound::Describe(TypeInfo<ButtonSound>& type) {
    type.Field("click", &ButtonSound::click).Field("source", &ButtonSound::source);
}

void ButtonSound::OnStart() {
    source = AddComponent<AudioSource>();
    source->clip = click;
    source->loop = false;
}

}  // namespace kerbside
