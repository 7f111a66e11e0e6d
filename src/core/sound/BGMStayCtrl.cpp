/*
 * Asks SoundSetting for the playlist named in MusicName after a delay of 0.1, and a playlist that
 * is already playing carries on untouched.
 */
#include "core/sound/BGMStayCtrl.h"

#include "core/sound/SoundSetting.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void BGMStayCtrl::Describe(TypeInfo<BGMStayCtrl>& type) {
    type.Field("MusicName", &BGMStayCtrl::MusicName).Method("PlayBGM", &BGMStayCtrl::PlayBGM);
}

void BGMStayCtrl::OnStart() {
    CallAfter("PlayBGM", 0.1f);
}

void BGMStayCtrl::PlayBGM() {
    SoundSetting::PlayMusic(MusicName, 0, false);
}

}  // namespace kerbside
