#include "playtest/Selector.h"

#include "engine/scene/World.h"

namespace kerbside::playtest {

Selector::Selector(const std::string& text) {
    const size_t colon = text.rfind(':');
    if (colon != std::string::npos) objectName = text.substr(0, colon);
    name = MemberName::Parse(text.substr(colon + 1), {});
}

Ref<SceneMember> Selector::FindInWorld() const {
    // The mini-map's markers are interface objects named like what they mark, so a member of the
    // type named wins over one of a type derived from it: "car1(Clone):Transform" is the car.
    for (const bool exactType : {true, false}) {
        for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
            for (const Transform* root : World::Current().Roots()) {
                if (const auto found = FindBelow(root->GetObject(), inactive, exactType)) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

Ref<SceneMember> Selector::FindBelow(SceneObject& root, Inactive inactive, bool exactType) const {
    if (inactive == Inactive::Skip && !root.IsActive()) return nullptr;
    if (objectName.empty() || root.Name() == objectName) {
        const auto found = name.component.FindOn(root);
        if (found && (!exactType || &found->GetType() == name.component.type)) return found;
    }
    for (const Transform* child : root.GetTransform().ChildList()) {
        if (const auto found = FindBelow(child->GetObject(), inactive, exactType)) return found;
    }
    return nullptr;
}

}  // namespace kerbside::playtest
