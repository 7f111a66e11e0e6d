/*
 * Resolves the names by which content refers to components and their members. Parse splits the
 * text and settles the type at once, while the object, field or method is looked up later by the
 * other methods. A parsed name is thus tied to no object and can be applied to several.
 */
#include "engine/scene/MemberName.h"

#include <fmt/core.h>

#include "engine/scene/TypeRegistry.h"

namespace kerbside {

ComponentName ComponentName::Parse(std::string_view text, const Value& source) {
    const size_t hash = text.find('#');
    // Without a '#', `hash` is npos and the substr above takes the whole text as the type's name.
    return {&TypeRegistry::Global().Require(text.substr(0, hash), source),
            hash == std::string_view::npos ? "" : std::string(text.substr(hash + 1))};
}

ComponentName ComponentName::Of(const SceneMember& member) {
    const auto* component = dynamic_cast<const Component*>(&member);
    return {&member.GetType(), component ? component->Label() : ""};
}

std::string ComponentName::Text() const {
    return label.empty() ? type->name : type->name + "#" + label;
}

Ref<SceneMember> ComponentName::FindOn(SceneObject& object) const {
    // The object's own type is tested first, and a label plays no part in that case.
    if (type == &object.GetType()) return object;
    for (const auto& component : object.Components()) {
        // A base type also matches components derived from it, so the order on the object decides
        // which one is found.
        if (component->GetType().DerivesFrom(*type) &&
            (label.empty() || component->Label() == label)) {
            return *component;
        }
    }
    return nullptr;
}

SceneMember& ComponentName::RequireOn(SceneObject& object, const Value& source) const {
    if (const Ref<SceneMember> found = FindOn(object)) return *found;
    source.Fail(fmt::format("'{}' has no {}", object.Path(), Text()));
}

MemberName MemberName::Parse(std::string_view text, const Value& source) {
    // Splitting at the last dot leaves earlier ones to the component: "UITween#a.b.Show" gives the
    // label "a.b" and the member "Show".
    const size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) {
        source.Fail(fmt::format("expected Component.member, found '{}'", text));
    }
    return {ComponentName::Parse(text.substr(0, dot), source), std::string(text.substr(dot + 1))};
}

const FieldInfo& MemberName::Field(const Value& source) const {
    if (const FieldInfo* field = component.type->FindField(member)) return *field;
    source.Fail(fmt::format("{} has no field '{}'", component.type->name, member));
}

const MethodInfo& MemberName::Method(const Value& source, bool withArgument) const {
    const MethodInfo* method = component.type->FindMethod(member, withArgument);
    if (!method) source.Fail(fmt::format("{} has no method '{}'", component.type->name, member));
    // A TypedMethod without a parameter ignores what it is given, so without this check the
    // argument would be lost silently.
    if (withArgument && !method->takesArgument) {
        source.Fail(fmt::format("{}.{} takes no argument", component.type->name, member));
    }
    return *method;
}

}  // namespace kerbside
