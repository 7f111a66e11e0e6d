/*
 * Swaps the shared materials of listed renderers between two parallel lists, and switches the
 * listed point lights off for day and on for night. The changes touch only what the renderer and
 * light lists hold, so these must be filled first, by the searches or by hand, and again when
 * objects are added under `root`.
 */
#include "world/lighting/MaterialReplace.h"

#include "engine/base/Strings.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void MaterialReplace::Describe(TypeInfo<MaterialReplace>& type) {
    type.Field("nightMaterialList", &MaterialReplace::nightMaterialList)
        .Field("dayMaterialList", &MaterialReplace::dayMaterialList)
        .Field("mapRendererList", &MaterialReplace::mapRendererList)
        .Field("mapPointLightList", &MaterialReplace::mapPointLightList)
        .Field("root", &MaterialReplace::root)
        .Field("parentKeyStr", &MaterialReplace::parentKeyStr)
        .Method("SearchChildrenTargetType", &MaterialReplace::SearchChildrenTargetType)
        .Method("SearchChildrenPointLightTargetType",
                &MaterialReplace::SearchChildrenPointLightTargetType)
        .Method("ChangeToDay", &MaterialReplace::ChangeToDay)
        .Method("ChangeToNight", &MaterialReplace::ChangeToNight)
        .Method("TogglePointLightOn", &MaterialReplace::TogglePointLightOn)
        .Method("TogglePointLightOff", &MaterialReplace::TogglePointLightOff);
}

// Needs `root` to be set, which both callers check. Inactive objects are included, so lights that
// `ChangeToDay` has switched off can be found again.
template <class T>
std::vector<Ref<T>> MaterialReplace::Search() const {
    std::vector<Ref<T>> found = root->GetComponentsInChildren<T>(Inactive::Include);
    std::erase_if(found, [&](const Ref<T>& candidate) {
        const Transform& transform = candidate->GetTransform();
        // The root itself is ruled out first, so its parent, which it may not have, is never asked
        // for a name.
        return root == &transform || !Contains(transform.Parent()->Name(), parentKeyStr);
    });
    return found;
}

void MaterialReplace::SearchChildrenTargetType() {
    if (root) mapRendererList = Search<MeshRenderer>();
}

void MaterialReplace::SearchChildrenPointLightTargetType() {
    if (!root) return;
    mapPointLightList = Search<Light>();
    // Other kinds of light are dropped here, so a change to day leaves them burning.
    std::erase_if(mapPointLightList,
                  [](const Ref<Light>& light) { return light->kind != Light::Kind::Point; });
}

void MaterialReplace::ChangeToDay() {
    Replace(nightMaterialList, dayMaterialList);
    TogglePointLightOff();
}

void MaterialReplace::ChangeToNight() {
    Replace(dayMaterialList, nightMaterialList);
    TogglePointLightOn();
}

// Looks up each slot of each renderer in `from` and puts in the entry of `to` at the same index.
// Slots with no match keep their material.
void MaterialReplace::Replace(const Materials& from, const Materials& to) const {
    for (const Ref<MeshRenderer>& renderer : mapRendererList) {
        if (!renderer) continue;
        Materials materials = renderer->SharedMaterials();
        for (Asset<Material>& material : materials) {
            // An absent material gives `from.size()`, which the next test refuses. That test also
            // covers lists of unequal length: with three in `from` and two in `to`, a match at
            // index 2 is left alone.
            const std::size_t index = std::find(from.begin(), from.end(), material) - from.begin();
            if (index < std::min(from.size(), to.size())) material = to[index];
        }
        // The loop edited a local copy, so nothing changes on the renderer until it is set back.
        renderer->SetSharedMaterials(materials);
    }
}

void MaterialReplace::SetLightsActive(bool active) const {
    for (const Ref<Light>& light : mapPointLightList) {
        // This switches the light's whole object, so whatever else sits on it goes too.
        if (light) light->GetObject().SetActive(active);
    }
}

}  // namespace kerbside
