#pragma once

#include <string>

#include "engine/scene/MemberName.h"

namespace kerbside::playtest {

/// A member of some component, as the tools name it: "Component.member", with "Object:" in front
/// to look only at objects of that name.
struct Selector {
    explicit Selector(const std::string& text);

    /// The first in the running game, of the very type named and active ones first; none when
    /// there is none.
    Ref<SceneMember> FindInWorld() const;
    /// With `exactType`, one of a type derived from the type named does not count.
    Ref<SceneMember> FindBelow(SceneObject& root, Inactive inactive = Inactive::Include,
                               bool exactType = false) const;

    std::string objectName;
    MemberName name;
};

}  // namespace kerbside::playtest
