#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace kerbside {

class Scope;

/// Names a file below assets/templates, which is read when it is first needed.
class Template {
public:
    Template() = default;
    explicit Template(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    /// Whether it names anything.
    explicit operator bool() const { return !name.empty(); }
    bool Exists() const;
    bool operator==(const Template&) const = default;

    /// The template's own objects, on which no hooks run; they are for reading and copying. A
    /// missing or broken file is logged as a fault and gives none.
    Ref<SceneObject> Root() const;

    /// A component of the root, or none.
    template <class T>
    Ref<T> Get() const {
        const Ref<SceneObject> root = Root();
        return root ? root->GetComponent<T>() : nullptr;
    }

    void ReadFrom(const Value& value, const Scope& scope);
    Value ToValue() const;
    static constexpr bool copiesDirectly = true;  ///< Its name is all it holds.

private:
    std::string name;
};

/// None, with a fault logged, when the template cannot be loaded.
Ref<SceneObject> Instantiate(const Template& source, const Placement& placement = {});

}  // namespace kerbside
