/*
 * Finds files in the launch's asset folders and keeps loaded resources until the run ends. Both
 * ways to load go through one cache; they differ in how they report what is missing or broken.
 */
#include "engine/base/Resources.h"

#include <algorithm>
#include <map>

#include "engine/base/Files.h"
#include "engine/base/Launch.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Value.h"

namespace kerbside {
namespace fs = std::filesystem;

namespace {

// The type is part of the key, so two kinds may share a name and the cast back to T fits.
RunLocal<std::map<std::pair<std::type_index, std::string>, Asset<Resource>>> cache;

// Refuses any `..` part, even in a/../b, which would stay inside; a name such as a..b passes.
bool StaysInside(std::string_view text) {
    const fs::path path(text);
    return path.is_relative() && text.find('\0') == std::string_view::npos &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::optional<fs::path> Resources::Locate(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& folder : Launch::Current().assetFolders) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / path, ignored)) return folder / path;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view path) {
    const auto file = Locate(path);
    return file ? files::Read(*file) : std::nullopt;
}

Asset<Resource> Resources::FindCached(std::type_index kind, const std::string& name, Loader load) {
    const std::pair key(kind, name);
    if (const auto found = cache->find(key); found != cache->end()) return found->second;
    Asset<Resource> resource = load(name);
    // A missing resource is not remembered, so the next request looks again; when `load` throws,
    // nothing is stored under this key.
    if (resource) {
        resource->resourceName = name;
        cache->emplace(key, resource);
    }
    return resource;
}

Asset<Resource> Resources::LoadOrLog(std::type_index kind, const std::string& name, Loader load) {
    try {
        if (auto resource = FindCached(kind, name, load)) return resource;
        Log::Fault("there is no resource '{}'", name);
    } catch (const ContentError& error) {
        Log::Fault("{}", error.what());
    }
    return nullptr;
}

}  // namespace kerbside
