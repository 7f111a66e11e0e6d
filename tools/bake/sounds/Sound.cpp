#include "bake/sounds/Sound.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace kerbside::bake::sounds {
namespace {

/// Seconds from the start of the sound to a moment given in bars.
double TimeOf(const Sound& sound, double bars) {
    const double beat = std::floor(bars * 4);
    const double within = bars * 4 - beat;
    const double swung = within + sound.swing * std::min(within, 1 - within);
    return (beat + swung) / 4 * sound.barTime;
}

Signal Perform(const Sound& sound, const Track& track) {
    // A tune has thousands of notes but only dozens of different ones.
    std::map<std::pair<int, long>, Signal> rendered;
    Signal signal;
    for (const Note& note : track.notes) {
        const double start = TimeOf(sound, note.start);
        const double seconds = TimeOf(sound, note.start + note.length) - start;
        Signal& voice = rendered[{note.key, std::lround(seconds * 100)}];
        if (voice.empty()) {
            unsigned seed = 0;
            for (const Layer& layer : track.instrument) {
                layer.Play(voice, HertzOfKey(note.key), float(seconds), ++seed);
            }
        }
        MixInto(signal, voice, SampleCount(start), note.strength);
    }
    track.echo.Apply(signal);
    const float loudness = Loudness(signal);
    if (loudness > 0) Scale(signal, GainOf(track.level) / loudness);
    return signal;
}

Channels Mix(const Sound& sound) {
    Signal centre;
    unsigned seed = 0;
    for (const Layer& layer : sound.layers) {
        if (sound.loop) {
            layer.Drone(centre, SampleCount(sound.length), ++seed);
        } else {
            layer.Play(centre, 0, sound.length, ++seed);
        }
    }

    const bool stereo = std::any_of(sound.tracks.begin(), sound.tracks.end(),
                                    [](const Track& track) { return track.pan != 0; });
    Channels channels(stereo ? 2 : 1, centre);
    for (const Track& track : sound.tracks) {
        const Signal signal = Perform(sound, track);
        MixInto(channels[0], signal, 0, std::sqrt(1 - track.pan));
        if (stereo) MixInto(channels[1], signal, 0, std::sqrt(1 + track.pan));
    }
    return channels;
}

/// Leaves most of the wave alone and bends its highest peaks under a ceiling of -1 dB.
float Limit(float sample) {
    constexpr float knee = 0.6f;
    constexpr float headroom = 0.29f;
    const float excess = std::abs(sample) - knee;
    if (excess <= 0) return sample;
    return std::copysign(knee + headroom * std::tanh(excess / headroom), sample);
}

/// Cuts off what is too faint to hear, and fades the last few milliseconds.
void EndInSilence(Channels& channels) {
    std::size_t length = channels[0].size();
    while (length > 0 && std::abs(channels[0][length - 1]) < GainOf(-60)) --length;
    const std::size_t fade = std::min(length, SampleCount(0.004));
    for (Signal& signal : channels) {
        signal.resize(length);
        for (std::size_t i = 0; i < fade; ++i) signal[length - 1 - i] *= float(i) / float(fade);
    }
}

/// Turns a loop so that it begins at a zero crossing: a horn then starts and ends without a click.
void StartAtZero(Signal& signal) {
    const auto crossing = std::adjacent_find(signal.begin(), signal.end(),
                                             [](float a, float b) { return a <= 0 && b > 0; });
    std::rotate(signal.begin(), crossing, signal.end());
}

}  // namespace

Channels Sound::Render() const {
    Channels channels = Mix(*this);
    reverb.Apply(channels);

    const Filter rumbleGuard{Filter::Kind::HighPass, Sweep::Constant(22)};
    float loudest = 0;
    for (Signal& signal : channels) {
        if (loop) WrapTail(signal, SampleCount(length));
        rumbleGuard.Apply(signal, loop);
        loudest = std::max(loudest, Loudness(signal));
    }
    const float gain = loudest > 0 ? GainOf(loudness) / loudest : 0;
    for (Signal& signal : channels) {
        for (float& sample : signal) sample = Limit(sample * gain);
    }

    if (!loop) EndInSilence(channels);
    if (loop && tracks.empty()) StartAtZero(channels[0]);
    return channels;
}

}  // namespace kerbside::bake::sounds
