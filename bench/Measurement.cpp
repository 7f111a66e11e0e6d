#include "Measurement.h"

#include <algorithm>
#include <utility>

#include <sys/resource.h>

#include "engine/base/PerRun.h"
#include "engine/render/Display.h"

namespace kerbside {
namespace {

/// Of the whole process so far.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void Measurement::EndFrame() {
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<double, std::milli> length = now - std::exchange(lastFrame, now);
    milliseconds.push_back(length.count());

    const FrameCost cost = PerRun<Display>().Cost();
    heaviest.drawCalls = std::max(heaviest.drawCalls, cost.drawCalls);
    heaviest.triangles = std::max(heaviest.triangles, cost.triangles);
}

void Measurement::Report(benchmark::State& state, double framesPerSecond) {
    if (milliseconds.empty()) return state.SkipWithError("no frame was measured");

    std::sort(milliseconds.begin(), milliseconds.end());
    const std::size_t frames = milliseconds.size();
    const double seconds = std::chrono::duration<double>(lastFrame - start).count();
    state.SetIterationTime(seconds);
    state.counters = {{"median_ms", milliseconds[frames / 2]},
                      {"p99_ms", milliseconds[frames * 99 / 100]},
                      {"draw_calls", heaviest.drawCalls},
                      {"triangles", heaviest.triangles},
                      {"x_real_time", frames / framesPerSecond / seconds},
                      {"peak_MB", PeakMegabytes()}};
}

}  // namespace kerbside
