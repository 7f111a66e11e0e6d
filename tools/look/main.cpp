/*
 * Prints the triangle counts and size of the chosen models and, if a PNG file is named, draws them
 * on one sheet. ReadArguments settles which models and views are wanted, main bakes the models in
 * that order, and DrawSheet pairs each model with each view.
 */
#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "bake/models/Meshing.h"
#include "bake/models/ModelBaker.h"
#include "bake/models/Portrait.h"
#include "engine/base/Files.h"
#include "engine/image/ImageCodec.h"

using namespace kerbside;
using namespace kerbside::bake;

namespace {

constexpr auto usage =
    "usage: look [MODEL or FOLDER/]... [FILE.png] [--far] [--view YAW PITCH] [--texture SLOT "
    "PICTURE]";

struct Request {
    std::vector<std::string> names;
    std::string file;
    std::vector<Vec2> views;
    Portrait portrait{.background = Colour::Hex(0xB9D7E8)};
};

void AddModels(Request& request, const ModelLibrary& library, const std::string& prefix) {
    for (const auto& [name, model] : library.Models()) {
        if (name.starts_with(prefix)) request.names.push_back(name);
    }
}

// Words may come in any order, and the last PNG name wins. An option with too few values after it
// falls through to the test for a leading dash and ends in the usage text.
Request ReadArguments(const ModelLibrary& library, const std::vector<std::string>& words) {
    Request request;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--far") {
            request.portrait.detail = Detail::Far;
        } else if (word == "--view" && i + 2 < words.size()) {
            request.views.emplace_back(Value(words[i + 1]).AsFloat(),
                                       Value(words[i + 2]).AsFloat());
            // Steps over the values, so that a negative angle is not taken for an option.
            i += 2;
        } else if (word == "--texture" && i + 2 < words.size()) {
            request.portrait.textures[words[i + 1]] = BakePicture(library, words[i + 2]);
            i += 2;
        } else if (word.starts_with("-")) {
            throw std::runtime_error(usage);
        } else if (word.ends_with(".png")) {
            request.file = word;
        } else if (word.ends_with("/")) {
            AddModels(request, library, word);
        } else {
            request.names.push_back(word);
        }
    }
    // Every name starts with the empty prefix, so this takes the whole library.
    if (request.names.empty()) AddModels(request, library, "");
    if (request.views.empty()) {
        request.views = {{40, 18}};
        // A single model has the sheet to itself and is shown from four sides.
        if (request.names.size() == 1) request.views = {{40, 18}, {215, 25}, {90, 2}, {-15, 6}};
    }
    return request;
}

// Takes its own copy of the request, whose portrait it changes for each cell. Three models with
// one view make 3 cells in 2 columns, each 800 x 500, and so 2 rows.
Bitmap DrawSheet(const std::vector<ModelData>& models, Request request) {
    const glm::ivec2 sheetSize(1600, 1000);
    const int cells = static_cast<int>(models.size() * request.views.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(cells)));
    const glm::ivec2 cell = sheetSize / std::max(columns, 1);
    Bitmap sheet(sheetSize.x, cell.y * ((cells + columns - 1) / std::max(columns, 1)));
    request.portrait.pixels = cell;
    for (int i = 0; i < cells; ++i) {
        // Views change fastest, so the pictures of one model follow each other. The first row gets
        // the highest y and the last row gets 0.
        request.portrait.view = request.views[i % request.views.size()];
        sheet.Paste(DrawPortrait(models[i / request.views.size()], request.portrait),
                    cell.x * (i % columns), sheet.Height() - cell.y * (i / columns + 1));
    }
    return sheet;
}

}  // namespace

/// Shows models straight from their source, without baking or starting the game.
int main(int argc, char** argv) try {
    // Found from the program's own place, so the tool works from any current folder.
    const ModelLibrary library(files::ProgramPath().parent_path().parent_path() / "assets/models");
    const Request request = ReadArguments(library, {argv + 1, argv + argc});
    std::vector<ModelData> models;
    for (const std::string& name : request.names) {
        // The reference holds only until the next model is added, which may move the others.
        const ModelData& model = models.emplace_back(BakeModel(library, name));
        // Bounds whose maximum lies below their minimum print as 0 rather than as a negative size.
        const Vec3 size = glm::max(model.bounds.max - model.bounds.min, 0.f);
        fmt::print("{:<32} {:>6} near {:>6} far   {:.2f} x {:.2f} x {:.2f} m\n", name,
                   CountTriangles(model, Detail::Near), CountTriangles(model, Detail::Far), size.x,
                   size.y, size.z);
    }
    // Without a picture to write, the printed table is the whole result.
    if (request.file.empty()) return 0;
    if (!files::Write(std::filesystem::absolute(request.file),
                      EncodePng(DrawSheet(models, request)))) {
        throw std::runtime_error("cannot write " + request.file);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
