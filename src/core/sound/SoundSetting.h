#pragma once

#include <string>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Audio;
class AudioSource;
class Toggle;

/// The player's two switches, for sound effects and for music. Each component shows them on a pair
/// of toggles; one without toggles lives through all scenes and silences the time-sensitive sources
/// while the game is frozen.
class SoundSetting : public Component {
public:
    using Sources = std::vector<Ref<AudioSource>>;

    bool debugLog = false;
    bool addChangeEventListener = true;  ///< The toggles work the switches, not only show them.
    Ref<Toggle> music;
    Ref<Toggle> sound;

    static void Describe(TypeInfo<SoundSetting>& type);

    static bool MixerMuted();
    static void SetMixerMuted(bool value);
    static bool MusicMuted();
    /// Pauses the playlist, so that it goes on from the same place later.
    static void SetMusicMuted(bool value);
    static bool IsTimeFreeze();

    void OnSound(bool ison);
    void OnMusic(bool ison);
    // For plain buttons: these flip a switch and refresh all toggles.
    void OnSoundToggle();
    void OnMusicToggle();
    void ForceAllFreshState();
    void Init();
    void FreshStaticList();
    void OnBack();

    static void CheckTimeFreezeCheckerManager();
    static void CheckTimeScaleAdditionMixerMuted();

    // These have sources muted and paused along with a switch. A single source is only muted on
    // joining; a list is paused as well.
    static void AdditionSoundAudio(Ref<AudioSource> audio, bool muteInTimeFreeze);
    static void AdditionSoundAudio(const Sources& audios, bool muteInTimeFreeze);
    static void AdditionMusicAudio(Ref<AudioSource> audio);
    static void AdditionMusicAudio(const Sources& audios);

    // An empty group or playlist name does nothing.
    static void PlaySound(const std::string& sType, float volume, float pitch, float delay);
    /// The sound comes from `parent` and follows it, whatever `sposition` says.
    static void PlaySound(const std::string& sType, Vec3 sposition, Ref<Transform> parent,
                          float volume, float pitch, float delay);
    static void PlaySoundDelay(const std::string& sType, float delay);
    static Ref<AudioSource> PlaySoundWithReturn(const std::string& sType, float pitch);
    static void StopSound(const std::string& sType);
    static void FadeOutAllOfSound(const std::string& sType, float fadeTime);
    /// A playlist that is already playing is left alone.
    static void PlayMusic(const std::string& playlistName, float delayTime, bool ignoreTimeScale);
    static void PauseMusic();
    static void ResumeMusic();
    static void StopMusic();

    void OnStart() override;
    void OnFrame() override;

private:
    static void StartPlaylist(const std::string& playlistName);
    static void ToggleMute(const Sources& list, bool mute);
    static void AddToList(Sources& list, Ref<AudioSource> item, bool mute);
    static void AddToList(Sources& list, const Sources& items, bool mute);
    static void RemoveNullElement(Sources& list);
    static Sources& SoundList(bool muteInTimeFreeze);

    void FreshState();
    void ShowSwitch(Ref<Toggle> toggle, std::string_view kind, bool on);
    void CheckAudioManager();
    void Trace(std::string_view what) const;

    static inline RunLocal<std::vector<Ref<SoundSetting>>> soundSettingList;
    static inline RunLocal<Sources> additionSoundList;
    static inline RunLocal<Sources> additionSoundMuteInTimeFreezeList;
    static inline RunLocal<Sources> additionMusicList;
    static inline RunLocal<bool> preNotMuteTimeFreeze;  ///< The freeze state last applied.
    static inline Ref<SoundSetting> TimeFreezeChecker;

    Audio* audioManager = nullptr;
    // The lists above, for looking at in a debugger.
    const Sources* viewAdditionSoundList = nullptr;
    const Sources* viewAdditionSoundMuteInTimeFreezeList = nullptr;
    const Sources* viewAdditionMusicList = nullptr;
    bool hasInit = false;
    std::string nowScene;
};

}  // namespace kerbside
