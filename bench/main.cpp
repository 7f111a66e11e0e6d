#include <algorithm>
#include <map>
#include <optional>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "Measurement.h"
#include "Summary.h"
#include "engine/base/Files.h"
#include "engine/base/Launch.h"
#include "engine/base/Strings.h"
#include "playtest/Language.h"

using namespace kerbside;
using namespace kerbside::playtest;

namespace {

std::map<std::string, Result> results;
int mostRuns = 0;  ///< Of any one scenario.

/// A scenario that runs more than once keeps the figures of its fastest run, which owes least to
/// whatever else the machine was doing, and the largest peak memory of any.
void Keep(const std::string& name, Result result) {
    static std::map<std::string, int> runs;
    mostRuns = std::max(mostRuns, ++runs[name]);
    const auto [kept, first] = results.try_emplace(name, result);
    if (first) return;
    const double peak = std::max(result.peakMegabytes, kept->second.peakMegabytes);
    if (result.seconds < kept->second.seconds) kept->second = result;
    kept->second.peakMegabytes = peak;
}

/// A scenario is a playtest script, of which everything after the line "measure" is measured.
/// One that starts with it measures the making of the game too.
void RunScenario(benchmark::State& state, const std::string& name, const std::string& script) {
    const std::vector<std::string> lines = Split(script, '\n');
    std::vector<Line> commands;
    for (const std::string& text : lines) {
        if (!Line(text).AtEnd()) commands.emplace_back(text);
    }

    for ([[maybe_unused]] auto iteration : state) {
        Measurement::ForgetPeakMemory();
        std::optional<Measurement> measurement;
        try {
            if (!commands.empty() && commands.front().NextIs("measure")) measurement.emplace();
            Session session;
            session.beforeFrame = [&] {
                if (measurement) measurement->StartFrame();
            };
            session.afterFrame = [&] {
                if (measurement) measurement->EndFrame();
            };
            for (const Line& command : commands) {
                if (!command.NextIs("measure")) {
                    Language::Get().Execute(session, command);
                } else if (!measurement) {
                    measurement.emplace();
                }
            }
            if (!measurement) throw Failure("nothing was measured");
            Keep(name, measurement->Report(state, session.framesPerSecond));
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}

/// Story levels 1, 2, ... for as long as there are templates for them.
int CountLevels() {
    int levels = 0;
    while (std::filesystem::exists(Launch::ShippedAssets() /
                                   fmt::format("templates/Level/Level{}.yaml", levels + 1))) {
        ++levels;
    }
    return levels;
}

void Register(const std::string& name, const std::string& script) {
    benchmark::RegisterBenchmark(name.c_str(), RunScenario, name, script)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    // A scenario that names "$level" runs once for every story level.
    const int levels = CountLevels();
    for (const auto& file : files::List(files::ProgramPath().parent_path() / "scenarios")) {
        const std::string script = files::Read(file).value();
        if (!Contains(script, "$level")) {
            Register(file.stem(), script);
            continue;
        }
        for (int level = 1; level <= levels; ++level) {
            Register(fmt::format("{}/{}", file.stem().string(), level),
                     ReplaceAll(script, "$level", std::to_string(level)));
        }
    }

    char tabular[] = "--benchmark_counters_tabular=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, tabular);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;
    benchmark::RunSpecifiedBenchmarks();
    PrintSummary(results, mostRuns);
}
