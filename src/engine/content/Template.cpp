/*
 * Checks a template's name as it is read from a value, but leaves loading to `Root`, which asks
 * this run's store and turns a ContentError into a logged fault and null.
 */
#include "engine/content/Template.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/content/TemplateStore.h"

namespace kerbside {

bool Template::Exists() const {
    return TemplateStore::FileOf(name).has_value();
}

Ref<SceneObject> Template::Root() const {
    try {
        return PerRun<TemplateStore>().Require(name).root;
    } catch (const ContentError& error) {
        Log::Fault("{}", error.what());
        return nullptr;
    }
}

void Template::ReadFrom(const Value& value, const Scope&) {
    // Both a map with a `template` entry and a bare text can give the name.
    name = (value.IsMap() ? value["template"] : value).AsText();
    // A value without a place is a copy of one that has been checked already.
    if (value.place.file && !name.empty() && !Exists()) {
        value.Fail(fmt::format("there is no template '{}'", name));
    }
}

Value Template::ToValue() const {
    return name;
}

Ref<SceneObject> Instantiate(const Template& source, const Placement& placement) {
    const Ref<SceneObject> root = source.Root();
    return root ? Instantiate(root, placement) : nullptr;
}

}  // namespace kerbside
