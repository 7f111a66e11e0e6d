/*
 * Loads a template when its name is first required and keeps the entry, so that later calls return
 * it without reading the file again.
 */
#include "engine/content/TemplateStore.h"

#include <fmt/core.h>

#include "engine/base/Resources.h"
#include "engine/base/Yaml.h"
#include "engine/content/ObjectLoader.h"

namespace kerbside {

std::optional<std::filesystem::path> TemplateStore::FileOf(const std::string& name) {
    return Resources::Locate("templates/" + name + ".yaml");
}

const TemplateStore::Entry& TemplateStore::Require(const Value& name) {
    const std::string key = name.AsText();
    if (const auto found = entries.find(key); found != entries.end() && found->second.root) {
        return found->second;
    }
    const auto file = FileOf(key);
    if (!file) name.Fail(fmt::format("there is no template '{}'", key));
    // The insert fails only while a load of the same name is under way, as when a template is
    // required again by its own contents.
    if (!loading.insert(key).second) name.Fail(fmt::format("the template '{}' holds itself", key));
    try {
        entries[key] = ObjectLoader::LoadTemplate(yaml::Load(*file), key);
    } catch (...) {
        // Left in the set, the name of a failed load would make the next try report a template
        // that holds itself.
        loading.erase(key);
        throw;
    }
    loading.erase(key);
    return entries[key];
}

}  // namespace kerbside
