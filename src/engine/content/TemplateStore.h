#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

namespace kerbside {

/// One of the fields that a template's parameter stands for.
struct Parameter {
    Ref<Object> holder;  ///< The object whose `with` sets it.
    std::string name;
    Ref<Object> target;
    const FieldInfo* field;
};

/// The templates that this run has read.
class TemplateStore {
public:
    struct Entry {
        Ref<SceneObject> root;
        std::vector<Parameter> parameters;
    };

    static std::optional<std::filesystem::path> FileOf(const std::string& name);

    /// Throws ContentError when the template is missing or broken.
    const Entry& Require(const Value& name);

private:
    std::map<std::string, Entry> entries;
    std::set<std::string> loading;
};

}  // namespace kerbside
