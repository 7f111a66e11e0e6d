/*
 * Copies the look of one set of materials into another, pair by pair. The target's materials are
 * changed in place rather than replaced, so whatever already uses them shows the new look.
 */
#include "world/scenery/SceneMaterials.h"

#include "engine/render/Material.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SceneMaterials::Describe(TypeInfo<SceneMaterials>& type) {
    type.Field("road", &SceneMaterials::road)
        .Field("roadTwoSide", &SceneMaterials::roadTwoSide)
        .Field("ground", &SceneMaterials::ground)
        .Field("cliffs", &SceneMaterials::cliffs)
        .Field("trees", &SceneMaterials::trees);
}

void SceneMaterials::SetMainTexture(const SceneMaterials& target, const SceneMaterials& source) {
    SetMainTexture(target.road, source.road);
    SetMainTexture(target.roadTwoSide, source.roadTwoSide);
    SetMainTexture(target.ground, source.ground);
    // Pointers to members let one loop serve both lists.
    for (const auto list : {&SceneMaterials::cliffs, &SceneMaterials::trees}) {
        // Pairs go by position and stop at the shorter list: with three targets and two sources,
        // the third target keeps its look.
        for (size_t i = 0; i < std::min((target.*list).size(), (source.*list).size()); ++i) {
            SetMainTexture((target.*list)[i], (source.*list)[i]);
        }
    }
}

void SceneMaterials::SetMainTexture(const Asset<Material>& target, const Asset<Material>& source) {
    if (!target || !source) return;
    target->texture = source->texture;
    target->colour = source->colour;
}

}  // namespace kerbside
