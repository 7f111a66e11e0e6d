#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

namespace kerbside {

/// A component as content names it: "UITween", or with a label "UITween#hide".
struct ComponentName {
    const Type* type = nullptr;
    std::string label;

    /// Throws a ContentError at `source` when there is no such type.
    static ComponentName Parse(std::string_view text, const Value& source);
    static ComponentName Of(const SceneMember& member);

    std::string Text() const;

    /// Without a label, the first of that type. "SceneObject" is the object itself.
    Ref<SceneMember> FindOn(SceneObject& object) const;
    /// Throws a ContentError at `source` when there is none.
    SceneMember& RequireOn(SceneObject& object, const Value& source) const;
};

/// A field or method as content names it: "UITween#hide.Show".
struct MemberName {
    ComponentName component;
    std::string member;

    // All throw a ContentError at `source` for a name that means nothing.
    static MemberName Parse(std::string_view text, const Value& source);
    const FieldInfo& Field(const Value& source) const;
    const MethodInfo& Method(const Value& source, bool withArgument) const;
};

}  // namespace kerbside
