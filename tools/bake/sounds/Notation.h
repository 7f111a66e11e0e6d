#pragma once

#include <string_view>
#include <vector>

namespace kerbside::bake::sounds {

/// A note's place in a tune. Times are in bars; key 60 is middle C and a step is a semitone.
struct Note {
    double start = 0;
    double length = 0;
    int key = 60;
    float strength = 1;
};

struct Chord {
    double start = 0;            ///< Bars.
    int root = 0;                ///< Semitones above C.
    std::vector<int> intervals;  ///< Semitones above the root.
};

/// What a track needs to turn chord steps into notes.
struct Harmony {
    std::vector<Chord> chords;
    int lowestKey = 48;  ///< Roots and whole chords lie in the octave from here up.
};

// The notation is described in docs/sound.md. Mistakes throw std::invalid_argument.

/// The key of a name such as "C4", "F#5" or "Bb2".
int ParseKey(std::string_view name);
std::vector<Chord> ParseChords(std::string_view bars);
int CountBars(std::string_view bars);

/// The notes of `bars`, which are repeated until `barCount` bars are full.
std::vector<Note> ParseNotes(std::string_view bars, int barCount, const Harmony& harmony);

float HertzOfKey(int key);

}  // namespace kerbside::bake::sounds
