/*
 * Swaps its own object for a random figure on creation: it draws a template from the loader,
 * places a copy where it stands, then destroys itself.
 */
#include "world/people/CharacterRandom.h"

#include "engine/scene/TypeInfo.h"
#include "world/people/CharacterLoader.h"

namespace kerbside {

void CharacterRandom::Describe(TypeInfo<CharacterRandom>& type) {
    type.Field("isPolice", &CharacterRandom::isPolice)
        .Field("characterLoader", &CharacterRandom::characterLoader);
}

Ref<SceneObject> CharacterRandom::InstantiateMissionPoint(const Transform& targetTransform,
                                                          const Template& targetPrefab) {
    if (!targetPrefab) return nullptr;
    const Ref<SceneObject> copy =
        Instantiate(targetPrefab, {.parent = targetTransform.Parent(),
                                   .position = targetTransform.Position(),
                                   .rotation = targetTransform.Rotation()});
    if (copy) {
        copy->GetTransform().SetLocalScale(targetTransform.LocalScale());
        // The name matters, since `DancePeople` finds its figures as "police" and "people".
        copy->SetName(targetTransform.Name());
    }
    return copy;
}

void CharacterRandom::OnCreate() {
    if (characterLoader) {
        InstantiateMissionPoint(GetTransform(), characterLoader->GetRandomPrefab(isPolice));
    }
    // This runs even if no copy was made, so without a loader or a template the placeholder just
    // disappears.
    Destroy(GetObject());
}

}  // namespace kerbside
