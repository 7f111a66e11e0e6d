/*
 * Holds three separate components that each act from `OnStart`: one gives a shared material a
 * random texture, one plays a named animator state, and one hides renderers until a delay is over.
 */
#include "world/people/FigureDressing.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void RandomPoliceMan::Describe(TypeInfo<RandomPoliceMan>& type) {
    type.Field("clothMaterial", &RandomPoliceMan::clothMaterial)
        .Field("cloths", &RandomPoliceMan::cloths);
}

void RandomPoliceMan::OnStart() {
    constexpr int uniforms = 3;
    // With fewer than three textures the material is left alone; entries after the third are never
    // drawn.
    if (!clothMaterial || std::ssize(cloths) < uniforms) return;
    // The material is shared, so the last figure to start decides for all who wear it.
    clothMaterial->texture = cloths[static_cast<size_t>(Random::Range(0, uniforms))];
}

void PoliceAnimatorCtrl::Describe(TypeInfo<PoliceAnimatorCtrl>& type) {
    type.Field("clipName", &PoliceAnimatorCtrl::clipName);
}

void PoliceAnimatorCtrl::OnStart() {
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->Play(clipName);
}

void PoliceHide::Describe(TypeInfo<PoliceHide>& type) {
    type.Field("renders", &PoliceHide::renders)
        .Field("hideTime", &PoliceHide::hideTime)
        .Method("Show", &PoliceHide::Show);
}

void PoliceHide::OnStart() {
    SetShown(false);
    // The call goes by name, so it must match the one registered in `Describe`.
    CallAfter("Show", hideTime);
}

// Only drawing is switched; the objects stay active.
void PoliceHide::SetShown(bool shown) {
    for (const Ref<Renderer>& renderer : renders) {
        if (renderer) renderer->SetEnabled(shown);
    }
}

}  // namespace kerbside
