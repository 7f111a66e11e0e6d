#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBus.h"
#include "engine/audio/MusicPlayer.h"
#include "engine/base/PerRun.h"
#include "engine/base/Ref.h"

namespace kerbside {

class AudioDevice;
class AudioSource;
class GroupSound;
class SoundBank;
class Transform;

struct SoundOptions {
    float volume = 1;       ///< From 0 to 1.
    float pitch = 1;        ///< Multiplies the group's.
    float delay = 0;        ///< Seconds of real time.
    Ref<Transform> follow;  ///< Where the sound is; with none it is heard evenly everywhere.
};

/// Plays the sound groups and playlists of data/sounds.yaml: `PerRun<Audio>().Play("Door")`. The
/// time scale has no effect on it. Naming a group that does not exist is a fault.
class Audio {
public:
    Audio();
    ~Audio();

    /// Returns the source that plays it, which is destroyed when it has finished. A sound outlives
    /// its scene, unless it loops.
    Ref<AudioSource> Play(std::string_view group, const SoundOptions& options = {});

    // These act on all of a group's sounds, also on those still waiting out their delay.
    void Pause(std::string_view group);
    void Resume(std::string_view group);
    void Stop(std::string_view group);
    void FadeOut(std::string_view group, float seconds);

    /// Whether any of the group's sounds is playing at this moment.
    bool IsPlaying(std::string_view group);

    MusicPlayer& Music() { return music; }

    /// From 0 to 1. Remembered between runs, and applied to sounds present and future.
    float Volume(AudioBus bus) const { return volumes[static_cast<size_t>(bus)]; }
    void SetVolume(AudioBus bus, float volume);

    /// Holds all sound where it is, for as long as the application is held still.
    void SetSuspended(bool suspend);

    /// Null when nothing is heard: under test, or without a sound card.
    const std::shared_ptr<AudioDevice>& Device() const { return device; }
    /// Has the sounds that start from now on mixed into memory, for a test to examine.
    void MixIntoMemory();

    const SoundBank& Bank() const { return *bank; }

    /// Once a frame, after the late frame hooks.
    void Update();

private:
    bool Knows(std::string_view group) const;
    /// Oldest first.
    std::vector<Ref<GroupSound>> SoundsOf(std::string_view group);

    std::shared_ptr<AudioDevice> device;
    std::shared_ptr<SoundBank> bank;
    std::array<float, 2> volumes;
    std::vector<Ref<GroupSound>> sounds;
    MusicPlayer music{*this};
};

}  // namespace kerbside
