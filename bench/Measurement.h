#pragma once

#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/FrameCost.h"

namespace kerbside {

/// What one scenario measured.
struct Result {
    double seconds = 0;  ///< From the start of the measurement to the end of its last frame.
    double medianMilliseconds = 0;
    double slowMilliseconds = 0;  ///< The 99th percentile.
    FrameCost heaviest;           ///< Each figure the largest of any frame.
    double timesRealTime = 0;
    double timesRealTimeInGame = 0;  ///< Counting only the time spent in the game's frames.
    double peakMegabytes = 0;        ///< Resident, since the scenario began.
};

/// Times the frames of a running game, from the moment it is made.
class Measurement {
public:
    /// Forgets the memory that the process has used so far.
    static void ForgetPeakMemory();

    void StartFrame();
    void EndFrame();

    /// Sets the benchmark's time and its counters. Throws when no frame was measured.
    Result Report(benchmark::State& state, double framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    const Clock::time_point start = Clock::now();
    Clock::time_point lastFrame = start;
    Clock::time_point frameStart = start;
    double secondsInGame = 0;
    std::vector<double> milliseconds;
    FrameCost heaviest;
};

}  // namespace kerbside
