/*
 * Renders short clips from YAML text and judges them by their samples instead of comparing with
 * stored audio. Pitch is measured by counting cycles, a smooth loop by the sharpest bend around
 * the ring, and loudness by the peak. Faulty clips must fail with an error that gives the line and
 * the cause.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/sounds/SoundReader.h"
#include "engine/base/Yaml.h"

namespace kerbside::bake::sounds {
namespace {

Sound Read(const std::string& text) {
    // Pure is the one shared instrument, which is why a track that asks for Kazoo fails.
    return ReadSound(yaml::Parse(text, "clip"), yaml::Parse("Pure: [{wave: Sine}]", "instruments"));
}

// Counts the upward zero crossings. Over one second that is the pitch in hertz; over half a second
// it is half of it. The last step reads one sample past the range, so the range must end before
// the signal does.
int CountCycles(const Signal& signal, double from, double to) {
    int cycles = 0;
    for (size_t i = SampleCount(from); i < SampleCount(to); ++i) {
        cycles += signal[i] <= 0 && signal[i + 1] > 0;
    }
    return cycles;
}

/// How sharply the wave bends at a sample, reading the signal as a ring.
float Bend(const Signal& signal, size_t i) {
    // The size is added before 1 is taken away because the index is unsigned: at sample 0 a plain
    // i - 1 would wrap to a huge number.
    const size_t size = signal.size();
    return std::abs(signal[(i + size - 1) % size] - 2 * signal[i] + signal[(i + 1) % size]);
}

TEST(Sounds, NotesSoundAtTheirPitchAndTime) {
    const Signal signal = Read(R"(
        tempo: 60
        chords: "C | Dm"
        tracks: [{instrument: Pure, lowest: C4, notes: "A4 - . A5 | 5"}])")
                              .Render()[0];
    // At tempo 60 a beat lasts a second: A4 is held over beats 0 and 1, beat 2 is a rest, and A5
    // starts at 3. The second bar starts at 4.
    EXPECT_NEAR(CountCycles(signal, 0.5, 1.5), 440, 1);
    EXPECT_LT(std::abs(signal[SampleCount(2.5)]), 0.001);
    // 440 cycles in half a second are 880 Hz, an octave above the first note.
    EXPECT_NEAR(CountCycles(signal, 3.25, 3.75), 440, 1);
    EXPECT_NEAR(CountCycles(signal, 5, 6), 440, 1) << "the fifth of D minor is A";
}

TEST(Sounds, LoopsRunOnIntoTheirOwnStart) {
    const char* const awkwardLoops[] = {
        "{loop: true, length: 0.31, layers: [{wave: Sine, hertz: 101.3,"
        " vibrato: {rate: 4.7, depth: 2}}]}",
        "{loop: true, length: 0.5, layers: [{wave: Pressure, pulses: {rate: 23, decay: 0.01},"
        " filters: [{bandPass: 90, sharpness: 20}]}]}",
        "{loop: true, reverb: {time: 1, level: -3}, tracks: [{notes: '. A2',"
        " instrument: [{wave: Sine, attack: 0.1, release: 0.5}]}]}",
    };
    for (const char* text : awkwardLoops) {
        const Signal signal = Read(text).Render()[0];
        float sharpest = 0;
        for (size_t i = 0; i < signal.size(); ++i) sharpest = std::max(sharpest, Bend(signal, i));
        // A bad join would show as a spike at the first or last sample, whose neighbours lie
        // across the seam.
        EXPECT_LT(sharpest, 0.0005) << text;
    }
}

TEST(Sounds, EvenAnOverloudSoundStaysUnderFullScaleAndEndsInSilence) {
    const Signal signal = Read("{loudness: 6, length: 0.3, layers: [{wave: Noise}]}").Render()[0];
    EXPECT_LT(Peak(signal), 0.9);
    EXPECT_EQ(signal.back(), 0);
}

TEST(Sounds, MistakesAreNamedWithTheirLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"layers: [{wave: Zigzag}]", "Zigzag"},
        {"layers: [{wave: Sine, hertz: {0.2: 100, 0.1: 200}}]", "rising times"},
        {"tracks: [{instrument: Kazoo, notes: C4}]", "Kazoo"},
        {"tracks: [{instrument: Pure, notes: C4 H4}]", "H4"},
        {"tracks: [{instrument: Pure, notes: '5'}]", "no chords"},
        {"tracks: [{instrument: Pure, notes: x | x | x}, {instrument: Pure, notes: x | x}]",
         "do not fill"},
    };
    for (const auto& [text, complaint] : mistakes) {
        const std::string clip = std::string("tempo: 90\n") + text;
        EXPECT_THAT([&] { Read(clip); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(
                        testing::HasSubstr("clip:2"), testing::HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace kerbside::bake::sounds
