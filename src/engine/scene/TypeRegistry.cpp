/*
 * Maps names, native types and shorthand keys to component descriptions. The tables hold plain
 * pointers, which stay valid because TypeOf keeps each Type in a static.
 */
#include "engine/scene/TypeRegistry.h"

#include <fmt/core.h>

namespace kerbside {

TypeRegistry::TypeRegistry() {
    Add<SceneObject>();
    Add<Transform>();
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::AddType(const Type& type, const std::type_info& native) {
    byNative.insert_or_assign(native, &type);
    // Follows the base chain, so adding a class also enters its bases' names. Only the class
    // itself goes into byNative, so a base is not found by type_info until it is added too.
    for (const Type* known = &type; known; known = known->base) {
        byName.insert_or_assign(known->name, known);
    }
}

const Type* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const Type* TypeRegistry::Find(const std::type_info& type) const {
    const auto found = byNative.find(type);
    return found == byNative.end() ? nullptr : found->second;
}

const TypeRegistry::Shorthand* TypeRegistry::FindShorthand(std::string_view key) const {
    const auto found = shorthands.find(key);
    return found == shorthands.end() ? nullptr : &found->second;
}

const Type& TypeRegistry::Require(std::string_view name, const Value& source) const {
    if (const Type* type = Find(name)) return *type;
    source.Fail(fmt::format("unknown component '{}'", name));
}

}  // namespace kerbside
