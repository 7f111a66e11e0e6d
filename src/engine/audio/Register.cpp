/*
 * Adds the audio components to the registry, including GroupSound, which Audio::Play creates
 * itself.
 */
#include "engine/audio/Register.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/GroupSound.h"
#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void RegisterAudio(TypeRegistry& types) {
    types.Add<AudioListener>();
    types.Add<AudioSource>();
    types.Add<GroupSound>();
}

}  // namespace kerbside
