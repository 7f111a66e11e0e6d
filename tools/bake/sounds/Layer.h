#pragma once

#include <optional>
#include <vector>

#include "bake/sounds/Filter.h"
#include "bake/sounds/Signal.h"
#include "bake/sounds/Sweep.h"

namespace kerbside::bake::sounds {

enum class Wave {
    Sine,
    Triangle,
    Saw,
    Square,
    Noise,
    Pressure,  ///< A constant push, which pulses chop into puffs of air.
};

struct Envelope {
    float attack = 0.002f;  ///< Seconds up to full level.
    float decay = 0;        ///< Seconds to fall most of the way (40 dB) to `sustain`; 0 holds.
    float sustain = 0;      ///< Share of the full level.
    float release = 0.02f;  ///< Seconds to fade out once the note has ended.
};

/// Chops a wave into a train of bursts: the firing of cylinders, the slap of rotor blades.
struct Pulses {
    float rate = 0;                   ///< Bursts a second; 0 for none.
    std::vector<float> strengths{1};  ///< Of successive bursts; repeats.
    float decay = 0.005f;             ///< Seconds for a burst to fall to about a third.
    float roughness = 0;              ///< Random variation of each burst's strength and moment.
};

/// One voice of a sound or an instrument: an oscillator, chopped, filtered, brought to a standard
/// level, overdriven and shaped by an envelope, in that order.
struct Layer {
    Wave wave = Wave::Sine;
    std::optional<Sweep> hertz;        ///< A fixed pitch, in place of the note's.
    Sweep ratio = Sweep::Constant(1);  ///< Multiplies the pitch.
    float vibratoRate = 0;             ///< Hertz.
    float vibratoDepth = 0;            ///< Semitones.
    float modulatorRatio = 0;          ///< Pitch of a sine that bends the phase; 0 for none.
    Sweep modulatorDepth = Sweep::Constant(1);  ///< Radians.
    Pulses pulses;
    std::vector<Filter> filters;
    float drive = 0;  ///< Overdrive; about 1 is warm, 3 is harsh.
    Envelope envelope;
    float start = 0;              ///< Seconds after the note begins.
    std::optional<float> length;  ///< Seconds held, in place of the note's.
    float level = 0;              ///< Decibels.

    /// Adds a note to `target`, release included. Equal seeds give equal noise.
    void Play(Signal& target, float noteHertz, float noteSeconds, unsigned seed) const;

    /// Adds one lap of an endless tone to `target`. Pitches and rates are nudged so that whole
    /// cycles fit, and the envelope is left out.
    void Drone(Signal& target, std::size_t lapLength, unsigned seed) const;
};

}  // namespace kerbside::bake::sounds
