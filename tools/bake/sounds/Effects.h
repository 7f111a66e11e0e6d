#pragma once

#include "bake/sounds/Signal.h"

namespace kerbside::bake::sounds {

/// Repeats that grow duller as they fade.
struct Echo {
    float delay = 0;        ///< Seconds; 0 for none.
    float feedback = 0.3f;  ///< Each repeat's share of the one before.

    /// Lengthens the signal until the repeats have died away.
    void Apply(Signal& signal) const;
};

/// The ring of a room.
struct Reverb {
    float time = 0;     ///< Seconds to fall by 60 dB; 0 for none.
    float level = -14;  ///< Decibels, against the dry sound.

    /// Lengthens the channels by `time`. Each gets a slightly different room, which sounds wide.
    void Apply(Channels& channels) const;
};

}  // namespace kerbside::bake::sounds
