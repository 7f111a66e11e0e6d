#include "bake/sounds/Effects.h"

#include <cmath>

namespace kerbside::bake::sounds {
namespace {

/// Feeds a signal back into itself `delay` samples later, a little duller each time.
void Recirculate(Signal& signal, std::size_t delay, float feedback) {
    float dulled = 0;
    for (std::size_t i = delay; i < signal.size(); ++i) {
        dulled += (signal[i - delay] - dulled) * 0.55f;
        // Numbers too small for full precision are very slow to compute with.
        if (std::abs(dulled) < 1e-12f) dulled = 0;
        signal[i] += dulled * feedback;
    }
}

/// Smears a signal in time without colouring it.
void Diffuse(Signal& signal, std::size_t delay) {
    Signal line(delay);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        float& stored = line[i % delay];
        const float output = stored - 0.6f * signal[i];
        stored = signal[i] + 0.6f * output;
        signal[i] = output;
    }
}

}  // namespace

void Echo::Apply(Signal& signal) const {
    if (delay <= 0) return;
    const float audibleRepeats = std::log(0.001f) / std::log(feedback);
    signal.resize(signal.size() + SampleCount(delay * audibleRepeats));
    Recirculate(signal, SampleCount(delay), feedback);
}

void Reverb::Apply(Channels& channels) const {
    if (time <= 0) return;
    // Round trips in samples; primes, so that their repeats never line up.
    constexpr std::size_t roundTrips[] = {1051, 1213, 1373, 1511, 1693, 1867};
    std::size_t widening = 0;
    for (Signal& dry : channels) {
        const float dryLevel = Loudness(dry);
        dry.resize(dry.size() + SampleCount(time));
        Signal wet;
        for (std::size_t roundTrip : roundTrips) {
            const std::size_t delay = roundTrip + widening;
            Signal reflections = dry;
            Recirculate(reflections, delay, std::pow(0.001f, float(delay) / sampleRate / time));
            MixInto(wet, reflections, delay, 1);
        }
        Diffuse(wet, 347 + widening);
        Diffuse(wet, 113 + widening);
        wet.resize(dry.size());
        const float wetLevel = Loudness(wet);
        if (wetLevel > 0) MixInto(dry, wet, 0, GainOf(level) * dryLevel / wetLevel);
        widening += 29;
    }
}

}  // namespace kerbside::bake::sounds
