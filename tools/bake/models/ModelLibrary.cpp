/*
 * Loads the model files and indexes what they define, each definition pointing to the scope of its
 * file. That scope builds on the nearest palette at or above the file's folder, so palettes have
 * to be added first, outer ones before inner ones. The constructor sorts the files accordingly.
 */
#include "bake/models/ModelLibrary.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/Files.h"
#include "engine/base/Yaml.h"

namespace kerbside::bake {
namespace {

constexpr std::string_view paletteName = "Palette";

std::string FolderOf(const std::string& name) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which leaves an empty folder.
    return name.substr(0, name.rfind('/') + 1);
}

/// Replaces a picture's `like` by the keys of that other picture which it does not give itself.
void ResolveLikeness(Value& picture, const ModelLibrary::Definitions& pictures) {
    if (!picture.Find("like")) return;
    const auto other = pictures.find(picture["like"].AsText());
    // This also refuses a picture that is like itself, since it still has the key at this point.
    if (other == pictures.end() || other->second.item.Find("like")) {
        picture.Fail(
            fmt::format("'{}' is no picture written out in full", picture["like"].AsText()));
    }
    std::erase_if(picture.Entries(), [](const Value::Entry& entry) { return entry.key == "like"; });
    for (const Value::Entry& entry : other->second.item.Entries()) {
        if (!picture.Find(entry.key)) picture.Entries().push_back(entry);
    }
}

}  // namespace

ModelLibrary::ModelLibrary(const std::filesystem::path& folder) {
    auto sources = files::ListTree(folder, ".yaml");
    std::ranges::stable_sort(sources, {}, [](const std::filesystem::path& file) {
        // An outer palette has a shorter path than one in a folder below it, so length puts it
        // first. All other files tie and keep their order.
        return file.stem() == paletteName ? file.native().size() : SIZE_MAX;
    });
    for (const auto& file : sources) AddFile(files::NameBelow(folder, file), yaml::Load(file));
}

void ModelLibrary::AddFile(const std::string& name, const Value& content) {
    content.AllowKeys({"values", "pieces", "models", "pictures"});
    const std::string folder = FolderOf(name);
    // A deque does not move its elements as it grows, so pointers to earlier scopes stay good. A
    // palette is registered only afterwards, and so builds on the one above it.
    Scope& names = scopes.emplace_back(PaletteFor(folder));
    names.DefineAll(content.Get("values"));
    if (name.substr(folder.size()) == paletteName) palettes[folder] = &names;

    const auto add = [&](std::string_view section, Definitions& to, const std::string& prefix) {
        const Value entries = content.Get(section);
        for (const auto& [key, item] : entries.Entries()) {
            const std::string full = prefix + key;
            if (pieces.contains(full) || models.contains(full) || pictures.contains(full)) {
                item.Fail(fmt::format("'{}' is defined twice", full));
            }
            to[full] = {item, folder, &names};
        }
    };
    add("pieces", pieces, folder);
    add("models", models, folder);
    add("pictures", pictures, "");
    // Waits until the whole section is in, so a picture can be like one further down the file.
    for (auto& [key, picture] : pictures) ResolveLikeness(picture.item, pictures);
}

const ModelLibrary::Definition* ModelLibrary::Find(const std::string& name,
                                                   const std::string& folder) const {
    // The folder's own definition wins over one given by its full name.
    for (const std::string& full : {folder + name, name}) {
        if (pieces.contains(full)) return &pieces.at(full);
        if (models.contains(full)) return &models.at(full);
    }
    return nullptr;
}

const Scope* ModelLibrary::PaletteFor(std::string folder) const {
    while (!folder.empty() && !palettes.contains(folder)) {
        // Dropping the slash lets FolderOf find the parent: `a/b/` becomes `a/b`, then `a/`, and
        // at last the empty root.
        folder.pop_back();
        folder = FolderOf(folder);
    }
    return palettes.contains(folder) ? palettes.at(folder) : nullptr;
}

}  // namespace kerbside::bake
