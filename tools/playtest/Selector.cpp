#include "playtest/Selector.h"

#include "engine/scene/World.h"

namespace kerbside::playtest {

Selector::Selector(const std::string& text) {
    const size_t colon = text.rfind(':');
    if (colon != std::string::npos) objectName = text.substr(0, colon);
    name = MemberName::Parse(text.substr(colon + 1), {});
}

Ref<SceneMember> Selector::FindInWorld() const {
    for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
        for (const Transform* root : World::Current().Roots()) {
            if (const auto found = FindBelow(root->GetObject(), inactive)) return found;
        }
    }
    return nullptr;
}

Ref<SceneMember> Selector::FindBelow(SceneObject& root, Inactive inactive) const {
    if (inactive == Inactive::Skip && !root.IsActive()) return nullptr;
    if (objectName.empty() || root.Name() == objectName) {
        if (const auto found = name.component.FindOn(root)) return found;
    }
    for (const Transform* child : root.GetTransform().ChildList()) {
        if (const auto found = FindBelow(child->GetObject(), inactive)) return found;
    }
    return nullptr;
}

}  // namespace kerbside::playtest
