#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kerbside::bake {

struct Folders {
    std::filesystem::path source;  ///< The repository's assets.
    std::filesystem::path output;  ///< The assets that the game loads.
};

/// Work that is independent of all other work, and is done again when an input changes.
struct Job {
    std::string name;  ///< Unique; usually the source's path below the assets folder.
    std::vector<std::filesystem::path> inputs;
    std::function<void()> run;  ///< Runs on any thread, and reports a problem by throwing.
};

/// Lists the jobs for one kind of asset.
using Baker = std::vector<Job> (*)(const Folders&);

/// Runs the jobs that are out of date, side by side, and prints what went wrong. Returns whether
/// all succeeded.
bool RunJobs(const std::vector<Job>& jobs, const Folders& folders);

}  // namespace kerbside::bake
