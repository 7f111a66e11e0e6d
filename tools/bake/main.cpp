/*
 * Gathers the jobs of all bakers into one list and runs them together. The exit status is 0 when
 * all succeed, 1 on a failure and 2 for wrong usage.
 */
#include <fmt/core.h>

#include "bake/common/Baker.h"
#include "bake/models/ModelBaker.h"
#include "bake/pictures/PictureBaker.h"
#include "bake/sounds/SoundBaker.h"

using namespace kerbside::bake;

int main(int argc, char** argv) try {
    if (argc != 3) {
        fmt::print(stderr, "usage: bake SOURCE_ASSETS OUTPUT_ASSETS\n");
        return 2;
    }
    const Folders folders{argv[1], argv[2]};
    const std::vector<Baker> bakers = {
        // One for each kind of asset.
        ModelJobs,
        PictureJobs,
        SoundJobs,
    };

    // The list is complete before any job starts, because RunJobs takes it whole.
    std::vector<Job> jobs;
    for (const Baker baker : bakers) {
        for (Job& job : baker(folders)) jobs.push_back(std::move(job));
    }
    return RunJobs(jobs, folders) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
