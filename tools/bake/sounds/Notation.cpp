/*
 * Turns the text of a tune into chords and notes timed in bars. SplitBars cuts both kinds of text
 * into bars, and the words of a bar share its time equally. ParseNotes looks chord steps up in the
 * Harmony it is given, so the chords have to be parsed first. Unknown notes and chords end in
 * Refuse, which quotes the offending text.
 */
#include "bake/sounds/Notation.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kerbside::bake::sounds {
namespace {

using Bar = std::vector<std::string>;

[[noreturn]] void Refuse(std::string_view what, std::string_view text) {
    throw std::invalid_argument(std::string(what) + " \"" + std::string(text) + "\"");
}

// A bar line opens a new bar only if the current one has words, so leading, doubled and closing
// bar lines add nothing. Empty text gives no bars.
std::vector<Bar> SplitBars(std::string_view text) {
    std::vector<Bar> bars(1);
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word != "|") {
            bars.back().push_back(word);
        } else if (!bars.back().empty()) {
            bars.emplace_back();
        }
    }
    if (bars.back().empty()) bars.pop_back();
    return bars;
}

/// Takes a letter and its sharp or flat off the front of `text`; gives semitones above C.
int TakePitchClass(std::string_view& text) {
    // The index in the string is the pitch class: C is 0, F is 5, B is 11. An empty search text
    // would be found at 0, so emptiness is tested separately.
    const std::size_t letter = std::string_view("C D EF G A B").find(text.substr(0, 1));
    if (text.empty() || letter == std::string_view::npos) Refuse("unknown note", text);
    text.remove_prefix(1);
    const int shift = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (shift != 0) text.remove_prefix(1);
    return static_cast<int>(letter) + shift;
}

// Expects chords in order of time. The last one goes on for the rest of a longer tune, and the
// tolerance keeps a rounded step time from falling just short of its chord.
const Chord& ChordAt(const Harmony& harmony, double time, std::string_view step) {
    if (harmony.chords.empty()) Refuse("there are no chords for the step", step);
    const Chord* current = &harmony.chords.front();
    for (const Chord& chord : harmony.chords) {
        if (chord.start <= time + 1e-6) current = &chord;
    }
    return *current;
}

// The remainder of a negative number is negative in C++, hence the second addition: for key 48 and
// class 9, -39 % 12 is -3, which becomes 9 and gives 57.
int InOctaveFrom(int lowestKey, int pitchClass) {
    return lowestKey + ((pitchClass - lowestKey) % 12 + 12) % 12;
}

// Numbered steps count up from the root and may leave the octave, while "*" folds each chord tone
// back into it. For G major above key 48, "1", "3" and "5" give 55, 59 and 62, but "*" gives 55,
// 59 and 50.
std::vector<int> KeysOf(const std::string& step, double time, const Harmony& harmony) {
    if (step == "x" || step == "o") return {harmony.lowestKey};
    if (step != "*" && step != "1" && step != "3" && step != "5" && step != "8") {
        return {ParseKey(step)};
    }

    const Chord& chord = ChordAt(harmony, time, step);
    const int root = InOctaveFrom(harmony.lowestKey, chord.root);
    if (step == "1") return {root};
    if (step == "3") return {root + chord.intervals[1]};
    if (step == "5") return {root + chord.intervals[2]};
    if (step == "8") return {root + 12};
    std::vector<int> keys;
    for (int interval : chord.intervals) {
        keys.push_back(InOctaveFrom(harmony.lowestKey, chord.root + interval));
    }
    return keys;
}

}  // namespace

int ParseKey(std::string_view name) {
    std::string_view octave = name;
    const int pitchClass = TakePitchClass(octave);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') Refuse("unknown note", name);
    // Octave 4 starts at 12 * 5 = 60. A flat or sharp may cross the octave's edge: "Cb4" is 59.
    return 12 * (octave[0] - '0' + 1) + pitchClass;
}

std::vector<Chord> ParseChords(std::string_view text) {
    // Keyed by what follows the root, so "Am7" is looked up as "m7". Each kind needs at least
    // three intervals, because KeysOf reads the second and third unchecked.
    static const std::map<std::string_view, std::vector<int>> kinds = {
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},      {"6", {0, 4, 7, 9}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    };
    std::vector<Chord> chords;
    double barStart = 0;
    for (const Bar& bar : SplitBars(text)) {
        for (std::size_t i = 0; i < bar.size(); ++i) {
            std::string_view name = bar[i];
            const int root = TakePitchClass(name);
            const auto kind = kinds.find(name);
            if (kind == kinds.end()) Refuse("unknown chord", bar[i]);
            chords.push_back({barStart + double(i) / double(bar.size()), root, kind->second});
        }
        ++barStart;
    }
    return chords;
}

int CountBars(std::string_view bars) {
    return static_cast<int>(SplitBars(bars).size());
}

std::vector<Note> ParseNotes(std::string_view text, int barCount, const Harmony& harmony) {
    const std::vector<Bar> bars = SplitBars(text);
    if (bars.empty() || std::size_t(barCount) % bars.size() != 0) {
        throw std::invalid_argument(std::to_string(bars.size()) + " bars do not fill a tune of " +
                                    std::to_string(barCount));
    }

    std::vector<Note> notes;
    // Index of the first note of the latest step, from which "-" lengthens. A rest moves it past
    // the last note, so a hold after a rest changes nothing. It outlives the bar, so a hold may
    // cross a bar line.
    std::size_t firstHeld = 0;
    for (int number = 0; number < barCount; ++number) {
        const Bar& bar = bars[std::size_t(number) % bars.size()];
        const double stepLength = 1.0 / double(bar.size());
        for (std::size_t i = 0; i < bar.size(); ++i) {
            if (bar[i] == "-") {
                for (std::size_t n = firstHeld; n < notes.size(); ++n)
                    notes[n].length += stepLength;
                continue;
            }
            firstHeld = notes.size();
            if (bar[i] == ".") continue;
            // Counted from the start of the tune, so a repeated bar follows the chords of its new
            // place.
            const double time = number + double(i) * stepLength;
            for (int key : KeysOf(bar[i], time, harmony)) {
                notes.push_back({time, stepLength, key, bar[i] == "o" ? 0.45f : 1});
            }
        }
    }
    return notes;
}

float HertzOfKey(int key) {
    return 440 * std::exp2(float(key - 69) / 12);
}

}  // namespace kerbside::bake::sounds
