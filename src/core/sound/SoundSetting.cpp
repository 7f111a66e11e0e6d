/*
 * Switches effects and music on and off, with the bus volume itself as the stored state: 0 is off,
 * anything else is on. Sources that other code enrols sit in shared lists and are muted and paused
 * along with a switch; one list also follows the time freeze. Changes go in through SetMixerMuted
 * and SetMusicMuted, and FreshState carries the state back to the toggles. OnStart lists the
 * component as a view and runs Init, after which OnFrame watches for a freeze or a new scene.
 */
#include "core/sound/SoundSetting.h"

#include <algorithm>

#include "core/NotificationCenter.h"
#include "core/TimeManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/content/Scenes.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"

namespace kerbside {

void SoundSetting::Describe(TypeInfo<SoundSetting>& type) {
    type.Field("debugLog", &SoundSetting::debugLog)
        .Field("addChangeEventListener", &SoundSetting::addChangeEventListener)
        .Field("music", &SoundSetting::music)
        .Field("sound", &SoundSetting::sound)
        .Property("MixerMuted", [](const SoundSetting&) { return MixerMuted(); })
        .Property("MusicMuted", [](const SoundSetting&) { return MusicMuted(); })
        .Method("OnSound", &SoundSetting::OnSound)
        .Method("OnMusic", &SoundSetting::OnMusic)
        .Method("OnSoundToggle", &SoundSetting::OnSoundToggle)
        .Method("OnMusicToggle", &SoundSetting::OnMusicToggle)
        .Method("ForceAllFreshState", &SoundSetting::ForceAllFreshState)
        .Method("Init", &SoundSetting::Init)
        .Method("FreshStaticList", &SoundSetting::FreshStaticList)
        .Method("OnBack", &SoundSetting::OnBack)
        .Method("StopSound", &SoundSetting::StopSound)
        .Method("PauseMusic", &SoundSetting::PauseMusic)
        .Method("ResumeMusic", &SoundSetting::ResumeMusic)
        .Method("StopMusic", &SoundSetting::StopMusic)
        .Method("SetMixerMuted", &SoundSetting::SetMixerMuted)
        .Method("SetMusicMuted", &SoundSetting::SetMusicMuted)
        .Method("AdditionMusicAudio", Overload<Ref<AudioSource>>(&SoundSetting::AdditionMusicAudio))
        .Method("CheckTimeFreezeCheckerManager", &SoundSetting::CheckTimeFreezeCheckerManager)
        .Method("CheckTimeScaleAdditionMixerMuted",
                &SoundSetting::CheckTimeScaleAdditionMixerMuted);
}

bool SoundSetting::MixerMuted() {
    return PerRun<Audio>().Volume(AudioBus::Effects) == 0;
}

void SoundSetting::SetMixerMuted(bool value) {
    PerRun<Audio>().SetVolume(AudioBus::Effects, value ? 0 : 1);
    ToggleMute(*additionSoundList, value);
    // Switching effects on during a freeze leaves this list muted, and OnFrame releases it once
    // the freeze ends. Switching them off applies at any time.
    if (value || !IsTimeFreeze()) ToggleMute(*additionSoundMuteInTimeFreezeList, value);
}

bool SoundSetting::MusicMuted() {
    return PerRun<Audio>().Volume(AudioBus::Music) == 0;
}

void SoundSetting::SetMusicMuted(bool value) {
    PerRun<Audio>().SetVolume(AudioBus::Music, value ? 0 : 1);
    ToggleMute(*additionMusicList, value);
    if (value) {
        PauseMusic();
    } else {
        ResumeMusic();
    }
}

bool SoundSetting::IsTimeFreeze() {
    return TimeManager::IsTimeFreeze();
}

void SoundSetting::OnSound(bool ison) {
    Trace(" -> OnSound set isOn " + ToText(ison) + " -> ");
    SetMixerMuted(!ison);
}

void SoundSetting::OnMusic(bool ison) {
    Trace(" -> OnMusic set isOn " + ToText(ison) + " -> ");
    SetMusicMuted(!ison);
}

// Reads the state from the mixer and not from a toggle, so it also works on a component that has
// none.
void SoundSetting::OnSoundToggle() {
    SetMixerMuted(!MixerMuted());
    ForceAllFreshState();
}

void SoundSetting::OnMusicToggle() {
    SetMusicMuted(!MusicMuted());
    ForceAllFreshState();
}

// Loops over a copy, so that whatever a toggle sets off may change the list meanwhile. Null
// entries go first, because the loop calls into each one.
void SoundSetting::ForceAllFreshState() {
    std::erase(*soundSettingList, nullptr);
    for (const Ref<SoundSetting>& view : std::vector(*soundSettingList)) view->FreshState();
}

void SoundSetting::Init() {
    // Init can be called from outside as well as from OnStart, and a second pass would listen to
    // the toggles twice.
    if (hasInit) return;
    CheckTimeFreezeCheckerManager();
    hasInit = true;
    if (addChangeEventListener) {
        if (sound) sound->onChanged.Listen(this, [this](bool on) { OnSound(on); });
        if (music) music->onChanged.Listen(this, [this](bool on) { OnMusic(on); });
    }
    FreshState();
    FreshStaticList();
}

// Takes addresses and not copies, so what the debugger shows follows later changes to the lists.
void SoundSetting::FreshStaticList() {
    viewAdditionSoundList = &*additionSoundList;
    viewAdditionSoundMuteInTimeFreezeList = &*additionSoundMuteInTimeFreezeList;
    viewAdditionMusicList = &*additionMusicList;
}

void SoundSetting::OnBack() {
    NotificationCenter::DefaultCenter()->PostNotification(this, "OnPanelBack");
}

// The checker is itself a SoundSetting. Its OnFrame is what notices a freeze in scenes that have
// no settings view.
void SoundSetting::CheckTimeFreezeCheckerManager() {
    if (!TimeFreezeChecker) TimeFreezeChecker = CreateKept<SoundSetting>("SoundsTimeFreezeChecker");
}

void SoundSetting::CheckTimeScaleAdditionMixerMuted() {
    // With effects off the list is muted already. The last applied state is deliberately not
    // updated here: OnFrame keeps finding the difference, and applies the freeze as soon as
    // effects are back on.
    if (MixerMuted()) return;
    *preNotMuteTimeFreeze = IsTimeFreeze();
    ToggleMute(*additionSoundMuteInTimeFreezeList, IsTimeFreeze());
}

void SoundSetting::AdditionSoundAudio(Ref<AudioSource> audio, bool muteInTimeFreeze) {
    // A source may be enrolled before any settings view exists, so the checker is made sure of
    // here too.
    CheckTimeFreezeCheckerManager();
    AddToList(SoundList(muteInTimeFreeze), audio, MixerMuted());
}

void SoundSetting::AdditionSoundAudio(const Sources& audios, bool muteInTimeFreeze) {
    CheckTimeFreezeCheckerManager();
    AddToList(SoundList(muteInTimeFreeze), audios, MixerMuted());
}

void SoundSetting::AdditionMusicAudio(Ref<AudioSource> audio) {
    // Moves the source to the music bus, so that its volume follows the music switch and not only
    // its mute flag.
    if (audio) audio->bus = AudioBus::Music;
    AddToList(*additionMusicList, audio, MusicMuted());
}

void SoundSetting::AdditionMusicAudio(const Sources& audios) {
    for (const Ref<AudioSource>& audio : audios) {
        if (audio) audio->bus = AudioBus::Music;
    }
    AddToList(*additionMusicList, audios, MusicMuted());
}

void SoundSetting::PlaySound(const std::string& sType, float volume, float pitch, float delay) {
    PlaySound(sType, {}, nullptr, volume, pitch, delay);
}

void SoundSetting::PlaySound(const std::string& sType, Vec3 /*sposition*/, Ref<Transform> parent,
                             float volume, float pitch, float delay) {
    if (sType.empty()) return;
    PerRun<Audio>().Play(sType,
                         {.volume = volume, .pitch = pitch, .delay = delay, .follow = parent});
}

void SoundSetting::PlaySoundDelay(const std::string& sType, float delay) {
    PlaySound(sType, 1, 1, delay);
}

// Gives null for an empty name, so callers have to check before they use the source.
Ref<AudioSource> SoundSetting::PlaySoundWithReturn(const std::string& sType, float pitch) {
    return sType.empty() ? nullptr : PerRun<Audio>().Play(sType, {.pitch = pitch});
}

void SoundSetting::StopSound(const std::string& sType) {
    if (!sType.empty()) PerRun<Audio>().Stop(sType);
}

void SoundSetting::FadeOutAllOfSound(const std::string& sType, float fadeTime) {
    if (!sType.empty()) PerRun<Audio>().FadeOut(sType, fadeTime);
}

void SoundSetting::PlayMusic(const std::string& playlistName, float delayTime,
                             bool ignoreTimeScale) {
    if (playlistName.empty()) return;
    // A delay of 0 or less starts the playlist within this call, with no tween and no need of an
    // owner.
    if (delayTime <= 0) return StartPlaylist(playlistName);
    // A delayed call needs an owner, and this one should outlast the scene.
    CheckTimeFreezeCheckerManager();
    // The name is captured by copy, as the caller's string may be gone when the delay runs out.
    // Whether the playlist is already playing is judged at that point and not now.
    tween::DelayedCall(TimeFreezeChecker, delayTime, [playlistName] {
        StartPlaylist(playlistName);
    }).Unscaled(ignoreTimeScale);
}

void SoundSetting::PauseMusic() {
    PerRun<Audio>().Music().Pause();
}

void SoundSetting::ResumeMusic() {
    PerRun<Audio>().Music().Resume();
}

void SoundSetting::StopMusic() {
    PerRun<Audio>().Music().Stop();
}

void SoundSetting::OnStart() {
    std::erase(*soundSettingList, nullptr);
    soundSettingList->push_back(this);
    Init();
}

void SoundSetting::OnFrame() {
    // The last applied state is shared. While effects are on, the first component to see a change
    // applies it for all, and the others find nothing left to do.
    if (*preNotMuteTimeFreeze != IsTimeFreeze()) CheckTimeScaleAdditionMixerMuted();
    CheckAudioManager();
}

void SoundSetting::StartPlaylist(const std::string& playlistName) {
    MusicPlayer& player = PerRun<Audio>().Music();
    // A stopped player starts even when the name is the same. With "Cover" playing, a request for
    // "Cover" does nothing, and one for another name switches over.
    if (!player.IsPlaying() || player.Playlist() != playlistName) player.Start(playlistName);
}

void SoundSetting::ToggleMute(const Sources& list, bool mute) {
    for (const Ref<AudioSource>& source : list) {
        // Sources already in the wanted state are passed over. Unmuting a list therefore does not
        // resume a source that was never muted but that its owner has paused.
        if (!source || source->mute == mute) continue;
        source->mute = mute;
        if (mute) {
            source->Pause();
        } else {
            source->Resume();
        }
    }
}

void SoundSetting::AddToList(Sources& list, Ref<AudioSource> item, bool mute) {
    RemoveNullElement(list);
    // A source that is already listed returns before its mute flag is touched, so enrolling it
    // twice changes nothing.
    if (!item || std::find(list.begin(), list.end(), item) != list.end()) return;
    list.push_back(item);
    item->mute = mute;
}

void SoundSetting::AddToList(Sources& list, const Sources& items, bool mute) {
    // Has to come before the sources are added: adding sets `mute`, after which ToggleMute would
    // take them as done and not pause them.
    ToggleMute(items, mute);
    for (const Ref<AudioSource>& item : items) AddToList(list, item, mute);
}

void SoundSetting::RemoveNullElement(Sources& list) {
    std::erase(list, nullptr);
}

SoundSetting::Sources& SoundSetting::SoundList(bool muteInTimeFreeze) {
    return muteInTimeFreeze ? *additionSoundMuteInTimeFreezeList : *additionSoundList;
}

void SoundSetting::FreshState() {
    Trace(" -> FreshState ");
    // Toggles show "on" while the switches tell "muted", hence the negation: at volume 0,
    // MixerMuted() is true and the toggle is set to off.
    ShowSwitch(sound, "sound", !MixerMuted());
    ShowSwitch(music, "music", !MusicMuted());
}

void SoundSetting::ShowSwitch(Ref<Toggle> toggle, std::string_view kind, bool on) {
    if (!toggle) return;
    toggle->SetOn(on);
    Trace(fmt::format(" -> {} toggle item ({}) -> set isOn {} -> ", kind, toggle->Name(),
                      ToText(on)));
}

void SoundSetting::CheckAudioManager() {
    if (nowScene == Scenes::ActiveName()) return;
    nowScene = Scenes::ActiveName();
    // The steps below run once for each component. At later scene changes it only notes the new
    // name and returns here.
    if (audioManager) return;
    audioManager = &PerRun<Audio>();
    // Writing back the state just read brings the playlist and the enrolled sources into line with
    // the bus volumes. It also levels a volume in between: 0.4 counts as not muted and becomes 1.
    SetMusicMuted(MusicMuted());
    SetMixerMuted(MixerMuted());
}

void SoundSetting::Trace(std::string_view what) const {
    if (debugLog) Log::Error("{}{}{}", Name(), what, ToText(float(Time::Real())));
}

}  // namespace kerbside
