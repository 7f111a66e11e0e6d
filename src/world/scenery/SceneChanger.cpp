/*
 * Looks up the record of the player's current scene and applies its look. `ReloadSceneData` stores
 * the record and puts its skin in the shared `index`, `TestCHangeScene` copies that to
 * `targetIndex`, and `FreashScene` changes materials and light. `ShowVariant` reads the same
 * `index` for other components, so it has to be set before they start.
 */
#include "world/scenery/SceneChanger.h"

#include "core/data/GDEDataExtensions.h"
#include "core/data/GDESceneDataData.h"
#include "core/data/GDEUserDataData.h"
#include "core/data/Main.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

namespace {

constexpr int skinCount = 4;

// An empty name clears the texture; an unset material is skipped.
void Retexture(const Asset<Material>& material, const std::string& picture) {
    if (material) material->texture = picture.empty() ? nullptr : Resources::Load<Texture>(picture);
}

}  // namespace

void SceneChanger::Describe(TypeInfo<SceneChanger>& type) {
    type.Field("usedmaterials", &SceneChanger::usedmaterials)
        .Field("road", &SceneChanger::road)
        .Field("cliff", &SceneChanger::cliff)
        .Field("two", &SceneChanger::two)
        .Field("ground", &SceneChanger::ground)
        .Field("bottom", &SceneChanger::bottom)
        .Field("targetIndex", &SceneChanger::targetIndex)
        .Method("ReloadSceneData", &SceneChanger::ReloadSceneData)
        .Method("FreashScene", &SceneChanger::FreashScene)
        .Method("TestCHangeScene", &SceneChanger::TestCHangeScene);
}

void SceneChanger::ShowVariant(SceneObject& object) {
    if (!object.FindChild("0")) return;
    for (int skin = 0; skin < skinCount; ++skin) {
        const Ref<SceneObject> variant = object.FindChild(std::to_string(skin));
        // Variants are switched off here but never on, so the wanted child must be active already.
        // An `index` outside 0 to 3 hides all four.
        if (variant && skin != *index) variant->SetActive(false);
    }
}

void SceneChanger::ReloadSceneData() {
    data =
        GDEDataExtensions::TryGetCustom<GDESceneDataData>(Main::Sington()->GetUserData()->nowScene);
    // Without a record, `index` and the present look stay as they were.
    if (!data) return;
    *index = data->itemSkin;
    TestCHangeScene();
}

void SceneChanger::TestCHangeScene() {
    targetIndex = *index;
    FreashScene();
}

void SceneChanger::FreashScene() {
    if (!data) return;
    if (usedmaterials.empty()) {
        Retexture(road, data->roadTexture);
        Retexture(cliff, data->cliffTexture);
        Retexture(two, data->twoTexture);
        Retexture(ground, data->groundTexture);
        Retexture(bottom, data->bottomTexture);
    } else if (targetIndex >= 0 && targetIndex + 1 < std::ssize(usedmaterials)) {
        SceneMaterials::SetMainTexture(usedmaterials.front(),
                                       usedmaterials[static_cast<size_t>(targetIndex) + 1]);
    }
    if (const Ref<SceneObject> sun = FindObject("Directional light")) {
        sun->GetComponent<Light>()->intensity = data->light;
    }
}

}  // namespace kerbside
