#pragma once

#include <memory>

#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Voice;

/// Plays a clip from its object, in real time whatever the time scale. All fields but `clip` may
/// change while it plays. Disabling it stops it.
class AudioSource : public Component {
public:
    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;    ///< Also the speed.
    bool loop = false;  ///< Clearing it lets the clip play to its end.
    bool mute = false;
    bool autoPlay = false;  ///< Plays whenever it is enabled.
    /// From 0, heard evenly everywhere, to 1, heard from its direction and fainter with distance.
    float spatialBlend = 0;
    float nearDistance = 10;  ///< Metres within which it is at full volume.
    AudioBus bus = AudioBus::Effects;

    static void Describe(TypeInfo<AudioSource>& type);
    AudioSource();
    ~AudioSource() override;

    /// From the beginning. Does nothing without a clip, or while disabled.
    void Play();
    void Stop();
    void Pause();
    /// Goes on after Pause; does not start a source that has stopped.
    void Resume();
    /// False while paused.
    bool IsPlaying() const;

    /// Plays `piece` straight after what is playing, or at once. This is how a stream is fed.
    void Enqueue(Asset<AudioClip> piece);

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

protected:
    /// Neither playing nor paused.
    bool IsStopped() const { return !voice; }

private:
    std::unique_ptr<Voice> voice;
};

}  // namespace kerbside
