/*
 * Fits colliders once, on creation, to the scale the object has then; a later rescale does not
 * refit them. Without a renderer or a model it adds none.
 */
#include "world/scenery/ModelColliders.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/TypeInfo.h"
#include "world/scenery/PropColliders.h"

namespace kerbside {

void ModelColliders::Describe(TypeInfo<ModelColliders>&) {}

void ModelColliders::OnCreate() {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (renderer && renderer->GetModel()) FitColliders(GetTransform(), *renderer->GetModel());
}

}  // namespace kerbside
