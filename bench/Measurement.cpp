/*
 * Turns clock readings around the game's frames into one Result and the benchmark's counters.
 * StartFrame and EndFrame bracket a frame and add to running totals, from which Report derives its
 * figures. ForgetPeakMemory has to come before the measured work, because the peak that
 * PeakMegabytes reads belongs to the whole process.
 */
#include "Measurement.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/PerRun.h"
#include "engine/render/Display.h"

namespace kerbside {
namespace {

/// Since `ForgetPeakMemory`.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        double kibibytes = 0;
        if (word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
    }
    return 0;
}

}  // namespace

void Measurement::ForgetPeakMemory() {
    // On Linux, writing 5 here resets the peak resident size, which VmHWM shows, to the current
    // size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

void Measurement::StartFrame() {
    frameStart = Clock::now();
}

void Measurement::EndFrame() {
    // One reading ends both spans. If the last frame ended at 0 ms and this one runs from 10 to
    // 14, the game is charged 4 ms, but the frame's length is 14 because it includes the wait
    // between frames.
    const Clock::time_point now = Clock::now();
    secondsInGame += std::chrono::duration<double>(now - frameStart).count();
    const std::chrono::duration<double, std::milli> length = now - std::exchange(lastFrame, now);
    milliseconds.push_back(length.count());

    const FrameCost cost = PerRun<Display>().Cost();
    heaviest.drawCalls = std::max(heaviest.drawCalls, cost.drawCalls);
    heaviest.triangles = std::max(heaviest.triangles, cost.triangles);
}

Result Measurement::Report(benchmark::State& state, double framesPerSecond) {
    if (milliseconds.empty()) throw std::runtime_error("no frame was measured");

    std::sort(milliseconds.begin(), milliseconds.end());
    const std::size_t frames = milliseconds.size();
    const double seconds = std::chrono::duration<double>(lastFrame - start).count();
    // In the sorted lengths, 200 frames give the indices 100 and 198, and a single frame gives 0
    // twice. For the speeds, 600 frames at 60 a second are 10 s of play, so measuring them in 2 s
    // is 5 times real time.
    const Result result{.seconds = seconds,
                        .medianMilliseconds = milliseconds[frames / 2],
                        .slowMilliseconds = milliseconds[frames * 99 / 100],
                        .heaviest = heaviest,
                        .timesRealTime = frames / framesPerSecond / seconds,
                        .timesRealTimeInGame = frames / framesPerSecond / secondsInGame,
                        .peakMegabytes = PeakMegabytes()};
    state.SetIterationTime(seconds);
    state.counters = {
        {"median_ms", result.medianMilliseconds}, {"p99_ms", result.slowMilliseconds},
        {"draw_calls", heaviest.drawCalls},       {"triangles", heaviest.triangles},
        {"x_real_time", result.timesRealTime},    {"x_real_time_game", result.timesRealTimeInGame},
        {"peak_MB", result.peakMegabytes}};
    return result;
}

}  // namespace kerbside
