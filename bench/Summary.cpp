/*
 * Prints a Markdown table that sets targets beside what the scenarios measured. Each row has a
 * function that looks up its scenarios by name and returns a finished text, or an empty one when
 * they did not run, which PrintSummary shows as "not run". The targets are only printed, never
 * compared with the figures.
 */
#include "Summary.h"

#include <functional>
#include <vector>

#include <fmt/core.h>

namespace kerbside {
namespace {

using Results = std::map<std::string, Result>;

/// The frames that the figures for frame time and cost come from.
const std::vector<std::pair<std::string, std::string>> playedFrames = {
    {"level-by-day", "by day"}, {"level-by-night", "by night"}, {"town", "free mode"}};

// Points into the results that were searched, so it must not outlive them. `result` stays null
// when no name matched.
struct Worst {
    std::string name;
    const Result* result = nullptr;
};

/// Of the scenarios whose names start with `prefix`, the one that `worse` puts first.
Worst Find(const Results& results, const std::string& prefix,
           const std::function<bool(const Result&, const Result&)>& worse) {
    Worst worst;
    for (const auto& [name, result] : results) {
        if (!name.starts_with(prefix)) continue;
        // On a tie the earlier name stays, in the map's text order, where "level-loading/10" comes
        // before "level-loading/2".
        if (!worst.result || worse(result, *worst.result)) worst = {name, &result};
    }
    return worst;
}

/// "level-loading/12" is level 12.
std::string Level(const std::string& name) {
    // Without a slash, find returns npos and adding 1 wraps round to 0, so the whole name is kept.
    return "level " + name.substr(name.find('/') + 1);
}

std::string Thousands(int number) {
    // The remainder is padded to three digits, so 5042 becomes "5,042" and not "5,42".
    return number < 1000 ? fmt::format("{}", number)
                         : fmt::format("{},{:03}", number / 1000, number % 1000);
}

std::string FrameTimes(const Results& results) {
    std::string text;
    for (const auto& [name, label] : playedFrames) {
        // A scenario that did not run is left out, as at would throw for it.
        if (!results.contains(name)) continue;
        const Result& result = results.at(name);
        if (!text.empty()) text += "; ";
        text += fmt::format("{:.1f} and {:.1f} ms {}", result.medianMilliseconds,
                            result.slowMilliseconds, label);
    }
    return text;
}

std::string FrameCosts(const Results& results) {
    std::string text;
    for (const auto& [name, label] : playedFrames) {
        if (!results.contains(name)) continue;
        const FrameCost cost = results.at(name).heaviest;
        if (!text.empty()) text += "; ";
        text += fmt::format("{} and {} {}", cost.drawCalls, Thousands(cost.triangles), label);
    }
    return text;
}

std::string Undrawn(const Results& results) {
    // A lower multiple of real time is worse, so less-than picks the slowest level.
    const Worst slowest = Find(results, "level-undrawn/", [](const Result& a, const Result& b) {
        return a.timesRealTime < b.timesRealTime;
    });
    if (!slowest.result) return {};
    // Searched again because another level may be the slowest once the driver's time is left out.
    // This needs no null check, since the same prefix has already matched.
    const Worst slowestGame = Find(results, "level-undrawn/", [](const Result& a, const Result& b) {
        return a.timesRealTimeInGame < b.timesRealTimeInGame;
    });
    return fmt::format(
        "{:.0f} ({}, the slowest); {:.0f} ({}) counting only the game's frames, "
        "not the test driver's thinking",
        slowest.result->timesRealTime, Level(slowest.name), slowestGame.result->timesRealTimeInGame,
        Level(slowestGame.name));
}

std::string Launching(const Results& results) {
    if (!results.contains("launch")) return {};
    return fmt::format("{:.2f} s", results.at("launch").seconds);
}

std::string Loading(const Results& results) {
    const auto longer = [](const Result& a, const Result& b) { return a.seconds > b.seconds; };
    const Worst slowest = Find(results, "level-loading/", longer);
    std::string text;
    if (slowest.result) {
        text =
            fmt::format("{:.2f} s ({}, the slowest)", slowest.result->seconds, Level(slowest.name));
    }
    if (results.contains("town-loading")) {
        // The separator is needed only when a level was loaded too; the town can stand alone.
        if (!text.empty()) text += "; ";
        text += fmt::format("{:.2f} s free mode", results.at("town-loading").seconds);
    }
    return text;
}

std::string PeakMemory(const Results& results) {
    // The empty prefix matches every scenario, so the name is printed whole rather than as a
    // level.
    const Worst largest = Find(results, "", [](const Result& a, const Result& b) {
        return a.peakMegabytes > b.peakMegabytes;
    });
    if (!largest.result) return {};
    return fmt::format("{:.0f} MB ({})", largest.result->peakMegabytes, largest.name);
}

std::string RoadLengths(const Results& results) {
    // The comparison needs both roads. Medians of 11 ms on the long one and 10 ms on the short one
    // give "+10% (11.0 ms against 10.0 ms)".
    if (!results.contains("road-of-5") || !results.contains("road-of-40")) return {};
    const double shortRoad = results.at("road-of-5").medianMilliseconds;
    const double longRoad = results.at("road-of-40").medianMilliseconds;
    return fmt::format("{:+.0f}% ({:.1f} ms against {:.1f} ms)", (longRoad / shortRoad - 1) * 100,
                       longRoad, shortRoad);
}

}  // namespace

void PrintSummary(const Results& results, int runs) {
    struct Row {
        const char* measure;
        const char* target;
        // A plain function pointer, so a new row needs a function of exactly this shape that
        // returns an empty text when its scenarios did not run.
        std::string (*measured)(const Results&);
    };
    const Row rows[] = {
        {"frame time, median and 99th percentile", "14 ms and 25 ms", FrameTimes},
        {"draw calls and triangles a frame, all passes", "150 and 100,000", FrameCosts},
        {"a story level without drawing", "400 times real time", Undrawn},
        {"launch to first frame", "0.5 s", Launching},
        {"loading any level, apart from the scripted waits", "0.5 s", Loading},
        {"peak memory", "280 MB", PeakMemory},
        {"frame time on a road of 40 tiles against one of 5", "within 15%", RoadLengths},
    };

    fmt::print("\n| measure | to reach | measured |\n|---|---|---|\n");
    for (const Row& row : rows) {
        const std::string measured = row.measured(results);
        fmt::print("| {} | {} | {} |\n", row.measure, row.target,
                   measured.empty() ? "not run" : measured);
    }
    if (runs > 1)
        fmt::print("\nEach scenario ran {} times; the figures are from its fastest run.\n", runs);
}

}  // namespace kerbside
