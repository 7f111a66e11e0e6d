#pragma once

#include "bake/sounds/Signal.h"
#include "bake/sounds/Sweep.h"

namespace kerbside::bake::sounds {

/// A two-pole filter whose frequency may move.
struct Filter {
    enum class Kind {
        LowPass,
        HighPass,
        BandPass,
        Resonance,  ///< Passes everything and rings at its frequency, like a pipe or a vowel.
    };

    Kind kind = Kind::LowPass;
    Sweep hertz;
    float sharpness = 0.707f;  ///< The quality factor.

    /// A loop is filtered as if it had already been playing, so its ends still meet.
    void Apply(Signal& signal, bool loop) const;
};

}  // namespace kerbside::bake::sounds
