/*
 * Swaps a placeholder for a random look from the table for its type. `ChangeSkin` loads that
 * table, takes the row for the skin, and either puts a copy in place or leaves nothing, then
 * destroys the placeholder.
 */
#include "world/tools/ItemSkin.h"

#include "core/ExtensityMethod.h"
#include "engine/base/Random.h"
#include "engine/content/Scenes.h"
#include "engine/scene/TypeInfo.h"
#include "world/scenery/SceneChanger.h"
#include "world/tools/ReplacePrefab.h"

namespace kerbside {

void ItemSkinMember::Describe(TypeInfo<ItemSkinMember>& type) {
    type.Field("skinName", &ItemSkinMember::skinName)
        .Field("skinList", &ItemSkinMember::skinList)
        .Field("density", &ItemSkinMember::density);
}

Template ItemSkinMember::GetNewItem() const {
    return Random::Pick(skinList);
}

void ItemSkin::Describe(TypeInfo<ItemSkin>& info) {
    info.Field("skinList", &ItemSkin::skinList)
        .Field("type", &ItemSkin::type)
        .Method("ChangeSkin", &ItemSkin::ChangeSkin);
}

void ItemSkin::ChangeSkin(int index) {
    const Template table("Skin/" + type);
    // The shared reference is cleared when the table is missing, so no earlier type's table is
    // used by mistake.
    loadSkinItem = table.Exists() ? table.Get<ItemSkin>() : nullptr;
    if (!loadSkinItem || index < 0 || index >= std::ssize(loadSkinItem->skinList)) return;

    const ItemSkinMember& row = loadSkinItem->skinList[static_cast<size_t>(index)];
    // At a density of 0.3, about three in ten placeholders get a look; the others go straight to
    // the destruction below.
    if (Random::Range(0.0f, 1.0f) <= row.density) {
        const Ref<SceneObject> look = ReplacePrefab::PlaceCopy(row.GetNewItem(), GetTransform());
        // Leaves before the destruction, so the placeholder remains when no copy could be made.
        if (!look) return;
        look->GetTransform().SetLocalScale(GetTransform().LocalScale());
    }
    ExtensityMethod::DestroyObject(GetObject());
}

void ItemSkin::OnStart() {
    if (Scenes::ActiveName() == "Garage") ChangeSkin(*SceneChanger::index);
}

}  // namespace kerbside
