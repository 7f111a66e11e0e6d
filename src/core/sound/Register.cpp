/*
 * Adds the sound component types to the given registry, one by one. ButtonSoundOnClick gets an
 * entry of its own, although it adds nothing to ButtonSound.
 */
#include "core/sound/Register.h"

#include "core/sound/BGMStayCtrl.h"
#include "core/sound/ButtonSound.h"
#include "core/sound/EventSounds.h"
#include "core/sound/SettingPanelW.h"
#include "core/sound/SoundSetting.h"
#include "core/sound/SoundVolumeCheck.h"
#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void RegisterSound(TypeRegistry& types) {
    types.Add<BGMStayCtrl>();
    types.Add<ButtonSound>();
    types.Add<ButtonSoundOnClick>();
    types.Add<EventSounds>();
    types.Add<SettingPanelW>();
    types.Add<SoundSetting>();
    types.Add<SoundVolumeCheck>();
}

}  // namespace kerbside
