/*
 * Synthesises one layer of a sound and mixes it into a target. Play and Drone both go through
 * Tone, which oscillates, chops into pulses, filters and drives, in that order. Play then shapes
 * the note with its envelope, while Drone makes a lap whose ends should meet, by fitting rates to
 * whole cycles. Each Tone has one generator of its own, passed along by reference, so adding or
 * reordering draws changes all later ones.
 */
#include "bake/sounds/Layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>

namespace kerbside::bake::sounds {
namespace {

constexpr double turn = 2 * std::numbers::pi;

/// The stretch of time that a tone is made for.
struct Span {
    std::size_t length;
    bool loop;

    /// In a loop, the nearest rate at which a whole number of cycles fits.
    double Fit(double rate) const {
        if (!loop || rate == 0) return rate;
        const double seconds = double(length) / sampleRate;
        // In a lap of 2 seconds, 5.3 Hz makes 10.6 cycles, is rounded to 11 and becomes 5.5 Hz. A
        // slow rate still gets one full cycle.
        return std::max(1.0, std::round(rate * seconds)) / seconds;
    }
};

/// From -1 to 1. The standard distributions differ between libraries; the generator does not.
float Draw(std::mt19937& random) {
    // The upper 24 bits fit a float exactly, so the result runs from -1 to just below 1.
    return float(random() >> 8) / float(1 << 23) - 1;
}

double Fraction(double value) {
    // Unlike std::fmod, this stays positive for a phase bent below zero: -0.25 gives 0.75.
    return value - std::floor(value);
}

/// A ramp whose jump is rounded over two samples, which keeps high notes from aliasing.
double Saw(double phase, double step) {
    // The shift puts the jump in mid-cycle, so the wave starts at zero.
    const double place = Fraction(phase + 0.5);
    const double ramp = 2 * place - 1;
    // Just after the jump the ramp is -1 and this adds 1; just before it, the ramp is 1 and the
    // next line takes 1 away. Both sides thus meet at 0.
    if (place < step) return ramp + std::pow(1 - place / step, 2);
    if (place > 1 - step) return ramp - std::pow(1 - (1 - place) / step, 2);
    return ramp;
}

double Shape(Wave wave, double phase, double step, std::mt19937& random) {
    switch (wave) {
        case Wave::Sine: return std::sin(turn * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25) - 0.5);
        case Wave::Saw: return Saw(phase, step);
        // Two saws half a cycle apart cancel each other's slope and leave 1 and -1: at phase 0.25
        // that is 0.5 - -0.5.
        case Wave::Square: return Saw(phase, step) - Saw(phase + 0.5, step);
        case Wave::Noise: return Draw(random);
        // A steady 1, so that after Chop the pulses themselves are the signal.
        case Wave::Pressure: break;
    }
    return 1;
}

/// The cycles that the oscillator advances by at each sample.
std::vector<double> PhaseSteps(const Layer& layer, float noteHertz, Span span) {
    const double vibratoRate = span.Fit(layer.vibratoRate);
    std::vector<double> steps(span.length);
    for (std::size_t i = 0; i < span.length; ++i) {
        const float time = float(i) / sampleRate;
        // The layer's own frequency takes precedence over the note's. Drone passes 0 for the note,
        // so there the phase stands still unless the layer has one.
        double hertz = (layer.hertz ? layer.hertz->At(time) : noteHertz) * layer.ratio.At(time);
        if (layer.vibratoDepth != 0) {
            // The depth is in semitones: 12 swings an octave each way.
            hertz *= std::exp2(layer.vibratoDepth / 12 * std::sin(turn * vibratoRate * time));
        }
        steps[i] = hertz / sampleRate;
    }
    const double cycles = std::accumulate(steps.begin(), steps.end(), 0.0);
    if (span.loop && cycles >= 1) {
        // A lap of 220.4 cycles is slowed to 220, so the wave ends where it began. Less than one
        // cycle is left alone, as it could round to 0 and stop the oscillator.
        for (double& step : steps) step *= std::round(cycles) / cycles;
    }
    return steps;
}

Signal Oscillate(const Layer& layer, float noteHertz, Span span, std::mt19937& random) {
    const std::vector<double> steps = PhaseSteps(layer, noteHertz, span);
    Signal signal(span.length);
    double phase = 0;
    for (std::size_t i = 0; i < span.length; ++i) {
        double bend = 0;
        if (layer.modulatorRatio != 0) {
            const float depth = layer.modulatorDepth.At(float(i) / sampleRate);
            // The depth is in radians and phases are in cycles, hence the division. The modulator
            // runs on the carrier's phase and so follows its pitch.
            bend = depth / turn * std::sin(turn * phase * layer.modulatorRatio);
        }
        signal[i] = float(Shape(layer.wave, phase + bend, steps[i], random));
        phase += steps[i];
    }
    return signal;
}

void Chop(Signal& signal, const Pulses& pulses, Span span, std::mt19937& random) {
    // After 8 decay times a burst is down to about 0.0003, so cutting it there is hardly heard.
    Signal burst(SampleCount(pulses.decay * 8));
    for (std::size_t i = 0; i < burst.size(); ++i) {
        const float age = float(i) / sampleRate / pulses.decay;
        // The difference starts at 0 and rises quickly, so a burst does not begin with a click.
        burst[i] = std::exp(-age) - std::exp(-age * 8);
    }

    const double patternSize = double(pulses.strengths.size());
    // The whole pattern is fitted to a loop, not the single pulse: 8 pulses a second in patterns
    // of 3 become 9 in a lap of 1 second, which ends with a complete pattern.
    const double period = sampleRate / (span.Fit(pulses.rate / patternSize) * patternSize);
    const auto count = static_cast<std::size_t>(std::lround(double(span.length) / period));
    Signal train(span.length);
    for (std::size_t n = 0; n < count; ++n) {
        // With a roughness of 1, a pulse comes 0 to 0.2 periods late and never early, so the first
        // cannot fall before the start.
        const double lateness = 0.1 * pulses.roughness * (1 + Draw(random));
        const float strength = pulses.strengths[n % pulses.strengths.size()];
        MixInto(train, burst, static_cast<std::size_t>((double(n) + lateness) * period),
                strength * (1 + pulses.roughness * Draw(random)));
    }
    if (span.loop) WrapTail(train, span.length);
    for (std::size_t i = 0; i < span.length; ++i) signal[i] *= train[i];
}

void Normalise(Signal& signal) {
    const float level = RootMeanSquare(signal);
    // Silence is left as it is, since its level of 0 cannot be divided by.
    if (level > 0) Scale(signal, 1 / level);
}

Signal Tone(const Layer& layer, float noteHertz, Span span, unsigned seed) {
    std::mt19937 random(seed);
    Signal signal = Oscillate(layer, noteHertz, span, random);
    if (layer.pulses.rate > 0) Chop(signal, layer.pulses, span, random);
    for (const Filter& filter : layer.filters) filter.Apply(signal, span.loop);
    Normalise(signal);
    if (layer.drive > 0) {
        // The levelling before this gives the same drive the same bite on any wave. Squashing
        // changes the level, so it is set again afterwards.
        for (float& sample : signal) sample = std::tanh(sample * layer.drive);
        Normalise(signal);
    }
    return signal;
}

float LevelAt(const Envelope& envelope, float time, float held) {
    float level = time < envelope.attack ? time / envelope.attack : 1;
    if (envelope.decay > 0 && time > envelope.attack) {
        // After one decay time, 1% of the way down is left: with a sustain of 0.5 the level is
        // 0.505.
        const float left = std::pow(0.01f, (time - envelope.attack) / envelope.decay);
        level = std::lerp(envelope.sustain, 1.0f, left);
    }
    if (time <= held) return level;
    // The fade is squared, so halfway through the release a quarter of the level remains.
    const float left = std::max(0.0f, 1 - (time - held) / envelope.release);
    return level * left * left;
}

}  // namespace

void Layer::Play(Signal& target, float noteHertz, float noteSeconds, unsigned seed) const {
    // What only dies away, like a bell or a drum, rings out however short its note is.
    const bool struck = envelope.decay > 0 && envelope.sustain == 0;
    // The layer's own length comes first, then the time a struck sound needs, then the note's.
    const float held = length.value_or(struck ? envelope.attack + envelope.decay : noteSeconds);

    Signal signal = Tone(*this, noteHertz, {SampleCount(held + envelope.release), false}, seed);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= LevelAt(envelope, float(i) / sampleRate, held);
    }
    MixInto(target, signal, SampleCount(start), GainOf(level));
}

void Layer::Drone(Signal& target, std::size_t lapLength, unsigned seed) const {
    // No envelope or start offset applies here, as either would break the lap at its seam.
    MixInto(target, Tone(*this, 0, {lapLength, true}, seed), 0, GainOf(level));
}

}  // namespace kerbside::bake::sounds
