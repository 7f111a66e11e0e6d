#pragma once

#include <vector>

#include "bake/sounds/Effects.h"
#include "bake/sounds/Layer.h"
#include "bake/sounds/Notation.h"
#include "bake/sounds/Signal.h"

namespace kerbside::bake::sounds {

/// An instrument and what it plays.
struct Track {
    std::vector<Layer> instrument;
    std::vector<Note> notes;
    float level = 0;  ///< Its loudness among the tracks and layers, in decibels.
    float pan = 0;    ///< -1 is left, 1 is right.
    Echo echo;
};

/// Everything that one clip is made of, from a click to a tune.
struct Sound {
    std::vector<Layer> layers;
    std::vector<Track> tracks;
    float length = 0;   ///< Seconds: one lap of a loop, otherwise how long the layers are held.
    float barTime = 2;  ///< Seconds.
    float swing = 0;    ///< How late every second quaver comes, as a share of a quaver.
    bool loop = false;
    Reverb reverb;
    float loudness = -18;  ///< Decibels below full scale; see Loudness().

    /// Stereo if a track is panned, else mono. It never reaches full scale, and it either ends in
    /// silence or, as a loop, runs on into its own start.
    Channels Render() const;
};

}  // namespace kerbside::bake::sounds
