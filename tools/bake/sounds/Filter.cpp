/*
 * Filters a signal in place with two linked integrators, whose tuning follows the frequency sweep.
 * A loop takes two passes: the first runs over a copy just to bring the integrators to the state
 * they would have at the seam, and the second starts from there.
 */
#include "bake/sounds/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kerbside::bake::sounds {
namespace {

constexpr std::size_t samplesPerRetuning = 16;

/// The state-variable form, which stays stable however fast it is retuned.
struct Integrators {
    float first = 0;
    float second = 0;
};

void Run(const Filter& filter, Integrators& state, Signal& signal) {
    // Must not divide by zero; a sharpness of 0.707 gives 1.414.
    const float damping = 1 / filter.sharpness;
    float tuning = 0;
    float feedback = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % samplesPerRetuning == 0) {
            const float cycles = filter.hertz.At(float(i) / sampleRate) / sampleRate;
            // The tangent grows without limit towards half a cycle per sample, so the frequency is
            // capped below that.
            tuning = std::tan(std::numbers::pi_v<float> * std::min(cycles, 0.45f));
            feedback = 1 / (1 + tuning * (tuning + damping));
        }
        const float band = feedback * (state.first + tuning * (signal[i] - state.second));
        const float low = state.second + tuning * band;
        // Both outputs must be worked out before the state moves on, since they read its old
        // values.
        state.first = 2 * band - state.first;
        state.second = 2 * low - state.second;
        switch (filter.kind) {
            case Filter::Kind::LowPass: signal[i] = low; break;
            case Filter::Kind::HighPass: signal[i] -= damping * band + low; break;
            case Filter::Kind::BandPass: signal[i] = band; break;
            // At its centre the band is `sharpness` times the input, so a sharpness of 5 makes
            // that frequency 6 times as strong.
            case Filter::Kind::Resonance: signal[i] += band; break;
        }
    }
}

}  // namespace

void Filter::Apply(Signal& signal, bool loop) const {
    Integrators state;
    if (loop) {
        Signal previousLap = signal;
        Run(*this, state, previousLap);
    }
    Run(*this, state, signal);
}

}  // namespace kerbside::bake::sounds
