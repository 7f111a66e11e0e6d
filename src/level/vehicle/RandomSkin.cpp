/*
 * Draws a material from targetMaterialList and puts it in place of the vehicle's current one on
 * the listed renderers. RandomSkip, run from OnStart, stores the draw in randomMaterial;
 * ReplaceWheelMaterial applies it and then remembers it in nowUsedMaterial as what the next swap
 * has to look for.
 */
#include "level/vehicle/RandomSkin.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void RandomSkin::Describe(TypeInfo<RandomSkin>& type) {
    type.Field("sourceMaterial", &RandomSkin::sourceMaterial)
        .Field("targetMaterialList", &RandomSkin::targetMaterialList)
        .Field("targetRendererList", &RandomSkin::targetRendererList)
        .Method("RandomSkip", &RandomSkin::RandomSkip)
        .Method("ReplaceWheelMaterial", &RandomSkin::ReplaceWheelMaterial)
        .Method("GetRendererList", &RandomSkin::GetRendererList);
}

void RandomSkin::RandomSkip() {
    randomMaterial = Random::Pick(targetMaterialList);
    ReplaceWheelMaterial();
}

void RandomSkin::ReplaceWheelMaterial() {
    if (!randomMaterial) return;
    // Once A has been swapped for B, the slots hold B, so a later draw of C has to replace B.
    // sourceMaterial serves until the first swap is done.
    const Asset<Material> old = nowUsedMaterial ? nowUsedMaterial : sourceMaterial;
    for (const Ref<Renderer>& renderer : targetRendererList) {
        if (!renderer) continue;
        // Edited as a local list, which reaches the renderer through SetSharedMaterials.
        std::vector<Asset<Material>> materials = renderer->SharedMaterials();
        ReplaceMaterialArray(materials, old, randomMaterial);
        renderer->SetSharedMaterials(materials);
    }
    nowUsedMaterial = randomMaterial;
}

void RandomSkin::ReplaceMaterialArray(std::vector<Asset<Material>>& current,
                                      const Asset<Material>& old,
                                      const Asset<Material>& targetNew) {
    std::ranges::replace(current, old, targetNew);
}

void RandomSkin::GetRendererList() {
    targetRendererList = GetComponentsInChildren<Renderer>(Inactive::Include);
}

}  // namespace kerbside
