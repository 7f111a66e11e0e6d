/*
 * Plays a clip through a Voice that exists only while the source is playing or paused; having no
 * voice is what it means to be stopped. Each late frame works out afresh how the source is heard,
 * passes that to the voice, and drops the voice once it has ended. Time comes from the unscaled
 * clock.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Voice.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

// Combines the source's own fields, the bus volume and the place of the listener. A muted source
// gets a gain of 0 but keeps its voice, so it goes on from the right place when unmuted.
Voice::Settings AsHeard(const AudioSource& source) {
    const float gain = Clamp01(source.volume) * PerRun<Audio>().Volume(source.bus);
    Voice::Settings settings{
        .gain = source.mute ? 0 : gain, .pitch = source.pitch, .loop = source.loop};

    const Ref<AudioListener> listener = AudioListener::Current();
    if (source.spatialBlend <= 0 || !listener) return settings;
    const Transform& ears = listener->GetTransform();
    const Vec3 offset = source.GetTransform().Position() - ears.Position();
    // Close by, a sound is all around: it neither swells nor leaps from ear to ear in passing.
    const float distance = std::max({Length(offset), source.nearDistance, 0.01f});
    // With a nearDistance of 10 and the source 40 metres off, the factor is 0.25 at a full blend
    // and 0.625 at a blend of 0.5.
    settings.gain *= Lerp(1, source.nearDistance / distance, source.spatialBlend);
    // At a full blend, a source 40 metres straight to the right gives a pan of 1, and one 5 metres
    // to the right gives 0.5 when nearDistance is 10.
    settings.pan = Lerp(0, Dot(offset, ears.Right()) / distance, source.spatialBlend);
    return settings;
}

}  // namespace

void AudioSource::Describe(TypeInfo<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("autoPlay", &AudioSource::autoPlay)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("nearDistance", &AudioSource::nearDistance)
        .Field("bus", &AudioSource::bus)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("Resume", &AudioSource::Resume);
}

// Defined here because destroying the voice needs its full type, which the header only declares.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    // Without this, Enqueue would add the clip behind the one now playing, and a paused voice
    // would stay paused.
    Stop();
    Enqueue(clip);
}

void AudioSource::Stop() {
    voice.reset();
}

void AudioSource::Pause() {
    if (voice) voice->SetPaused(true);
}

void AudioSource::Resume() {
    if (voice) voice->SetPaused(false);
}

bool AudioSource::IsPlaying() const {
    return voice && !voice->IsPaused();
}

void AudioSource::Enqueue(Asset<AudioClip> piece) {
    if (!piece || !IsEnabled() || !GetObject().IsActiveInHierarchy()) return;
    if (voice) return voice->Enqueue(std::move(piece));
    // The settings go in at creation, so that the first moments are not heard at the wrong volume.
    // The device may be null, in which case the voice only keeps time.
    voice = std::make_unique<Voice>(PerRun<Audio>().Device(), std::move(piece), AsHeard(*this));
}

void AudioSource::OnEnable() {
    if (autoPlay) Play();
}

void AudioSource::OnLateFrame() {
    if (!voice) return;
    // Settings come before time, because a voice without a device counts with the current pitch
    // and loop.
    voice->Apply(AsHeard(*this));
    voice->Advance(Time::UnscaledDelta());
    if (voice->HasEnded()) Stop();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace kerbside
