/*
 * Runs baking jobs on several threads and skips those whose stamp file still holds the current
 * fingerprint. The stamp is written only after a job has succeeded, so a failed job runs again
 * next time.
 */
#include "bake/common/Baker.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/core.h>

#include "engine/base/Files.h"

namespace kerbside::bake {
namespace {

/// Changes whenever an input, the list of inputs or this program does.
std::string Fingerprint(const Job& job) {
    std::string text;
    const auto add = [&](const std::filesystem::path& file) {
        // With an error code, a missing file gives a fixed time instead of throwing.
        std::error_code ignored;
        text += fmt::format("{} {}\n", file.string(),
                            last_write_time(file, ignored).time_since_epoch().count());
    };
    add(files::ProgramPath());
    std::ranges::for_each(job.inputs, add);
    return text;
}

bool RunIfStale(const Job& job, const Folders& folders) {
    const auto stamp = folders.output.parent_path() / "baked" / (job.name + ".stamp");
    // Taken before the run, so an input edited meanwhile leaves the stamp out of date.
    const std::string fingerprint = Fingerprint(job);
    if (files::Read(stamp) == fingerprint) return true;
    try {
        job.run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "error baking {}: {}\n", job.name, error.what());
        return false;
    }
    return files::Write(stamp, fingerprint);
}

}  // namespace

bool RunJobs(const std::vector<Job>& jobs, const Folders& folders) {
    std::atomic<size_t> next = 0;
    std::atomic<bool> succeeded = true;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // Each index goes to exactly one worker.
            for (size_t i = next++; i < jobs.size(); i = next++) {
                if (!RunIfStale(jobs[i], folders)) succeeded = false;
            }
        });
    }
    // Destroying the threads joins them, which has to happen before the result is read.
    workers.clear();
    return succeeded;
}

}  // namespace kerbside::bake
