/*
 * Plays a playlist as one looping voice and lets the previous one fade out beside it. Stop moves
 * the voice from `current` to `fading`, and Advance, called each frame with real time, lowers its
 * level and then drops it. The same call brings changes of the music volume to both voices.
 */
#include "engine/audio/MusicPlayer.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Voice.h"
#include "engine/base/Log.h"

namespace kerbside {
namespace {

constexpr float fadeTime = 0.35f;

}  // namespace

// Only the reference may be kept here, because this runs while the Audio is still being
// constructed.
MusicPlayer::MusicPlayer(Audio& audio) : audio(audio) {}
MusicPlayer::~MusicPlayer() = default;

void MusicPlayer::Start(const std::string& name) {
    const auto& playlists = audio.Bank().playlists;
    const auto tune = playlists.find(name);
    // Checked before Stop, so that an unknown name leaves the present music playing.
    if (tune == playlists.end()) return Log::Fault("there is no playlist '{}'", name);

    Stop();
    playlist = name;
    const Voice::Settings settings{.gain = audio.Volume(AudioBus::Music), .loop = true};
    current = std::make_unique<Voice>(audio.Device(), tune->second, settings);
}

void MusicPlayer::Pause() {
    if (current) current->SetPaused(true);
}

void MusicPlayer::Resume() {
    if (current) current->SetPaused(false);
}

void MusicPlayer::Stop() {
    playlist.clear();
    if (!current) return;
    // At most one voice fades: one that was still fading is cut off here.
    fading = std::move(current);
    fadingLevel = 1;
}

bool MusicPlayer::IsPlaying() const {
    return current && !current->IsPaused();
}

void MusicPlayer::Advance(float seconds) {
    const float volume = audio.Volume(AudioBus::Music);
    if (current) current->Apply({.gain = volume, .loop = true});

    // A step of 0.07 seconds takes 0.2 off the level. It goes on falling when nothing fades, which
    // does no harm because Stop sets it back to 1.
    fadingLevel -= seconds / fadeTime;
    if (fadingLevel <= 0) fading.reset();
    if (fading) fading->Apply({.gain = volume * fadingLevel, .loop = true});
}

}  // namespace kerbside
