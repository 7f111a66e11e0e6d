/*
 * Lists one job for each SVG file below art/; when run, a job splits its file into pictures and
 * writes a PNG and a sprite text for each. The font is set while the jobs are being listed, before
 * they can be run.
 */
#include "bake/pictures/PictureBaker.h"

#include <stdexcept>

#include <fmt/core.h>

#include "bake/pictures/Rasteriser.h"
#include "engine/base/Files.h"

namespace kerbside::bake {
namespace {

std::string SpriteText(const Picture& picture) {
    std::string text = fmt::format("density {}\n", picture.density);
    if (picture.border) {
        // SVG measures from the top and the engine from the bottom.
        const auto [left, top, right, bottom] = *picture.border;
        // A border of 1 2 3 4 in the picture is written as 1 4 3 2.
        text += fmt::format("border {} {} {} {}\n", left, bottom, right, top);
    }
    return text;
}

void BakeSheet(const std::filesystem::path& file, const std::string& name,
               const std::filesystem::path& output) {
    for (const Picture& picture : SplitSheet(name, files::Read(file).value_or(""))) {
        // The first failed write ends the job, and pictures already written stay on disk.
        if (!files::Write(output / (picture.name + ".png"), Rasterise(picture)) ||
            !files::Write(output / (picture.name + ".sprite"), SpriteText(picture))) {
            throw std::runtime_error(fmt::format("cannot write {}", picture.name));
        }
    }
}

}  // namespace

std::vector<Job> PictureJobs(const Folders& folders) {
    const auto font = folders.output / "fonts/Main.ttf";
    UseOnlyFont(font);

    std::vector<Job> jobs;
    const auto art = folders.source / "art";
    for (const auto& file : files::ListTree(art, ".svg")) {
        const std::string name = files::NameBelow(art, file);
        // The job runs after this loop has ended, so it captures its own copies of the paths and
        // the name.
        jobs.push_back({"art/" + name, {file, font}, [file, name, output = folders.output / "art"] {
                            BakeSheet(file, name, output);
                        }});
    }
    return jobs;
}

}  // namespace kerbside::bake
