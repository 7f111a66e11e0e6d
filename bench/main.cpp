#include <optional>

#include <benchmark/benchmark.h>

#include "Measurement.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "playtest/Language.h"

using namespace kerbside;
using namespace kerbside::playtest;

namespace {

/// A scenario is a playtest script, of which everything after the line "measure" is measured.
void RunScenario(benchmark::State& state, const std::filesystem::path& file) {
    for ([[maybe_unused]] auto iteration : state) {
        Session session;
        std::optional<Measurement> measurement;
        session.afterFrame = [&] {
            if (measurement) measurement->EndFrame();
        };

        try {
            for (const std::string& text : Split(files::Read(file).value(), '\n')) {
                if (Line(text).NextIs("measure")) {
                    measurement.emplace();
                } else {
                    Language::Get().Execute(session, Line(text));
                }
            }
            measurement.value().Report(state, session.framesPerSecond);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const auto& file : files::List(files::ProgramPath().parent_path() / "scenarios")) {
        benchmark::RegisterBenchmark(file.stem().c_str(), RunScenario, file)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }

    char tabular[] = "--benchmark_counters_tabular=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, tabular);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 2;
    benchmark::RunSpecifiedBenchmarks();
}
