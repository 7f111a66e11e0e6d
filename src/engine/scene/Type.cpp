/*
 * Resolves the references in content to objects, and reads and writes instances through named
 * fields. A Type is filled first: Inherit takes over the base's entries, then AddField and
 * AddMethod put the class's own over them. Read then hands each value, with its Scope, to the
 * matching field. Matcher answers are kept in mutable members, so const queries change state too.
 */
#include "engine/scene/Type.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"

namespace kerbside {

Ref<Object> Scope::Locate(const Value& reference) const {
    if (!reference.IsText()) return reference.AsObject();
    if (const Ref<SceneObject> found = FindObject(reference.AsText())) return found;
    reference.Fail(fmt::format("there is no object '{}'", reference.AsText()));
}

Ref<Object> Scope::Resolve(const Value& reference, Matcher matches,
                           const std::type_info& wanted) const {
    if (reference.IsNone()) return nullptr;
    const Ref<Object> found = Locate(reference);
    if (!found || matches(*found)) return found;

    // Any non-null object that Locate returns must be a SceneMember for this cast to hold. The
    // object is tried before its components, so a reference to one component can yield a sibling.
    SceneObject& object = static_cast<SceneMember&>(*found).GetObject();
    if (matches(object)) return object;
    for (const auto& component : object.Components()) {
        if (matches(*component)) return *component;
    }
    reference.Fail(fmt::format("'{}' has no {}", object.Path(), Type::NameOf(wanted)));
}

std::string Type::NameOf(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    name = ReplaceAll(ReplaceAll(name, "kerbside::", ""), "(anonymous namespace)::", "");
    // For example, "kerbside::Widget::Fader" becomes "Widget.Fader".
    return ReplaceAll(name, "::", ".");
}

bool Type::DerivesFrom(const Type& other) const {
    return this == &other || (base && base->DerivesFrom(other));
}

bool Type::Remember(Matcher matches, const Component& component) const {
    const auto [answer, isNew] = accepted.try_emplace(matches);
    if (isNew) answer->second = matches(component);
    lastMatcher = matches;
    return lastAnswer = answer->second;
}

const FieldInfo* Type::FindField(std::string_view fieldName) const {
    for (const auto& field : fields) {
        if (field->name == fieldName) return field.get();
    }
    return nullptr;
}

const MethodInfo* Type::FindMethod(std::string_view methodName, bool withArgument) const {
    const MethodInfo* found = nullptr;
    for (const auto& method : methods) {
        // The first method of the name is a fallback, replaced only by one whose takesArgument is
        // as wanted.
        if (method->name == methodName && (!found || method->takesArgument == withArgument)) {
            found = method.get();
        }
    }
    return found;
}

void Type::Read(void* instance, const Value& map, const Scope& scope) const {
    for (const auto& [key, value] : map.Entries()) {
        const FieldInfo* field = FindField(key);
        // Entries are applied in the map's order, so those before an unknown key are already set
        // when this throws.
        if (!field) value.Fail(fmt::format("{} has no field '{}'", name, key));
        field->Set(instance, value, scope);
    }
}

Value Type::Write(const void* instance) const {
    Value map = Value::Map();
    for (const auto& field : fields) {
        if (field->isWritable) map.Entries().push_back({field->name, field->Get(instance)});
    }
    return map;
}

void Type::AddField(std::shared_ptr<FieldInfo> field) {
    // A redeclared name replaces the inherited entry in this type only, and moves to the end of
    // the list.
    std::erase_if(fields, [&](const auto& hidden) { return hidden->name == field->name; });
    fields.push_back(std::move(field));
}

void Type::AddMethod(std::shared_ptr<MethodInfo> method) {
    std::erase_if(methods, [&](const auto& hidden) {
        return hidden->name == method->name && hidden->takesArgument == method->takesArgument;
    });
    methods.push_back(std::move(method));
}

void Type::Inherit(const Type& from) {
    base = &from;
    for (const auto& field : from.fields) AddField(field);
    for (const auto& method : from.methods) AddMethod(method);
}

}  // namespace kerbside
