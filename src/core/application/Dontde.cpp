/*
 * Survives scene loads and clears "Tree" objects one by one, each destroyed at once so that the
 * next search cannot find it again.
 */
#include "core/application/Dontde.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void Dontde::Describe(TypeInfo<Dontde>& type) {
    type.Method("sas", &Dontde::sas);
}

void Dontde::OnStart() {
    KeepAcrossScenes(this);
}

void Dontde::sas() {
    while (const Ref<SceneObject> tree = FindObject("Tree")) DestroyNow(tree);
}

}  // namespace kerbside
