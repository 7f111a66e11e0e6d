#pragma once

#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/FrameCost.h"

namespace kerbside {

/// Times the frames of a running game, from the moment it is made.
class Measurement {
public:
    void EndFrame();

    /// Sets the benchmark's time and its counters.
    void Report(benchmark::State& state, double framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    const Clock::time_point start = Clock::now();
    Clock::time_point lastFrame = start;
    std::vector<double> milliseconds;
    FrameCost heaviest;
};

}  // namespace kerbside
