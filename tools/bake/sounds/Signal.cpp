/*
 * Measures, scales and joins signals for the mixing code, working directly on their samples.
 */
#include "bake/sounds/Signal.h"

#include <algorithm>
#include <cmath>

namespace kerbside::bake::sounds {

std::size_t SampleCount(double seconds) {
    // Negative times become 0 first, since they would wrap to a huge unsigned count.
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * sampleRate));
}

float GainOf(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

float RootMeanSquare(const Signal& signal) {
    double energy = 0;
    for (float sample : signal) energy += sample * sample;
    return signal.empty() ? 0 : static_cast<float>(std::sqrt(energy / double(signal.size())));
}

// Subtracts a slow running average to weaken the bass, then slides a sum of squares over 8820
// samples. A shorter signal is still divided by the full window, so a brief click measures quieter
// than a held tone of equal height.
float Loudness(const Signal& signal) {
    constexpr float bassFollowing = 0.012f;  // A corner at about 85 Hz.
    const std::size_t window = SampleCount(0.2);

    Signal power(signal.size());
    float bass = 0;
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        bass += (signal[i] - bass) * bassFollowing;
        power[i] = (signal[i] - bass) * (signal[i] - bass);
        energy += power[i];
        if (i >= window) energy -= power[i - window];
        loudest = std::max(loudest, energy);
    }
    return static_cast<float>(std::sqrt(loudest / double(window)));
}

void Scale(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

void MixInto(Signal& target, const Signal& source, std::size_t offset, float gain) {
    target.resize(std::max(target.size(), offset + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void WrapTail(Signal& signal, std::size_t length) {
    // The remainder folds a tail of several laps: with a length of 4, samples 5 and 9 both land on
    // 1. A signal with samples needs a length above 0.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

}  // namespace kerbside::bake::sounds
