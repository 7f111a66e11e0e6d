#pragma once

#include <cstddef>
#include <vector>

namespace kerbside::bake::sounds {

inline constexpr int sampleRate = 44100;

/// One channel of samples; full scale is -1 to 1.
using Signal = std::vector<float>;

/// One signal for mono, two for stereo, all of the same length.
using Channels = std::vector<Signal>;

std::size_t SampleCount(double seconds);
float GainOf(float decibels);

float Peak(const Signal& signal);
float RootMeanSquare(const Signal& signal);

/// The level of the loudest fifth of a second, with deep bass counting for less, as it does for
/// the ear.
float Loudness(const Signal& signal);

void Scale(Signal& signal, float gain);

/// Adds `source` from sample `offset` on, lengthening `target` where needed.
void MixInto(Signal& target, const Signal& source, std::size_t offset, float gain);

/// Shortens a signal to `length` by adding what lies beyond to its start, so that whatever still
/// rings at the end of a loop is heard at the beginning of the next lap.
void WrapTail(Signal& signal, std::size_t length);

}  // namespace kerbside::bake::sounds
