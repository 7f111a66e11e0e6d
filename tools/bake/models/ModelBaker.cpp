/*
 * Turns definitions from the library into finished files: a mesh for each model, and for each
 * picture an image with a small text file giving its density. ModelJobs only lists the work, and
 * the baking happens when a job is run. Both kinds go through Assemble and ToModelData, after
 * which a picture is drawn as a portrait.
 */
#include "bake/models/ModelBaker.h"

#include <memory>

#include <fmt/core.h>

#include "bake/models/Meshing.h"
#include "bake/models/Portrait.h"
#include "engine/base/Files.h"
#include "engine/image/ImageCodec.h"

namespace kerbside::bake {
namespace {

/// Takes a key that is about the picture away from those that describe its shapes.
Value Take(Value& item, std::string_view key, Value fallback = {}) {
    // Has to be fetched before the entry is erased.
    Value value = item.Get(key, std::move(fallback));
    std::erase_if(item.Entries(), [&](const Value::Entry& entry) { return entry.key == key; });
    return value;
}

int DensityOf(const Value& picture) {
    return picture.Get("density", 1).AsInt();
}

void Save(const std::filesystem::path& file, std::string_view bytes) {
    if (!files::Write(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

ModelData BakeModel(const ModelLibrary& library, const std::string& name) {
    // With no folder to look in first, the name has to be the full one.
    const auto* definition = library.Find(name, "");
    if (!definition) throw ContentError({}, fmt::format("unknown model '{}'", name));
    return ToModelData(Assemble(library, *definition));
}

Bitmap BakePicture(const ModelLibrary& library, const std::string& name) {
    if (!library.Pictures().contains(name)) {
        throw ContentError({}, fmt::format("unknown picture '{}'", name));
    }
    // A copy, because Take strips keys from it while the library stays as it is for other jobs.
    ModelLibrary::Definition definition = library.Pictures().at(name);
    Value& item = definition.item;
    Scope scope(definition.names);
    Portrait portrait;
    // Has to come before `density` is taken away. Pixels of 64 by 32 at density 2 make a portrait
    // of 128 by 64.
    portrait.pixels = scope.Evaluate(item["pixels"]).AsVec2() * float(DensityOf(item));
    Take(item, "pixels");
    Take(item, "density");
    portrait.lit = Take(item, "lit", true).AsBool();
    if (item.Find("view")) portrait.view = scope.Evaluate(Take(item, "view")).AsVec2();
    if (item.Find("frame")) {
        const Value frame = scope.Evaluate(Take(item, "frame"));
        if (frame.Items().size() != 2) frame.Fail("expected two corners");
        portrait.frame = {frame.Items()[0].AsVec2(), frame.Items()[1].AsVec2()};
    }
    const Value textures = Take(item, "textures");
    for (const auto& [slot, picture] : textures.Entries()) {
        const auto found = library.Pictures().find(picture.AsText());
        // A texture may not have textures of its own, so the recursion below goes one level deep
        // and cannot run in a circle.
        if (found == library.Pictures().end() || found->second.item.Find("textures")) {
            picture.Fail(fmt::format("'{}' is no picture without textures", picture.AsText()));
        }
        portrait.textures[slot] = BakePicture(library, found->first);
    }
    // By now the keys about the picture are gone, and Assemble sees only what describes the
    // shapes.
    return DrawPortrait(ToModelData(Assemble(library, definition)), portrait);
}

std::vector<Job> ModelJobs(const Folders& folders) {
    // Any file can use what any other defines.
    const auto inputs = files::ListTree(folders.source / "models", ".yaml");
    // Shared by the jobs, which outlive this function and copy the pointer along with the names
    // and folders.
    const auto library = std::make_shared<const ModelLibrary>(folders.source / "models");
    std::vector<Job> jobs;
    for (const auto& model : library->Models()) {
        const std::string name = model.first, path = "models/" + name + ".model";
        jobs.push_back({path, inputs,
                        [=] { Save(folders.output / path, BakeModel(*library, name).Encode()); }});
    }
    for (const auto& picture : library->Pictures()) {
        const std::string name = picture.first, path = "art/" + name;
        const int density = DensityOf(picture.second.item);
        jobs.push_back(
            {path, inputs, [=] {
                 Save(folders.output / (path + ".png"), EncodePng(BakePicture(*library, name)));
                 Save(folders.output / (path + ".sprite"), fmt::format("density {}\n", density));
             }});
    }
    return jobs;
}

}  // namespace kerbside::bake
