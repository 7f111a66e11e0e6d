/*
 * Fills a parent with one copy of a template button per data record. CreatListOfKeys looks the
 * records up by key and passes them to CreatList, which destroys the earlier copies before it
 * makes new ones.
 */
#include "frontend/items/ItemListCtrl.h"

#include "core/data/GDEDataExtensions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "frontend/items/ItemBuyButton.h"

namespace kerbside {

void ItemListCtrl::Describe(TypeInfo<ItemListCtrl>& type) {
    type.Field("plane", &ItemListCtrl::plane)
        .Field("copyobj", &ItemListCtrl::copyobj)
        .Method("CreatListOfKeys", &ItemListCtrl::CreatListOfKeys);
}

void ItemListCtrl::CreatList(const GDEItemList& datas) {
    for (const Ref<SceneObject>& old : list) Destroy(old);
    list.clear();
    for (const auto& data : datas) {
        const Ref<SceneObject> copy = Instantiate(copyobj, {.parent = plane});
        copy->GetTransform().SetLocalScale(Vec3(1));
        copy->SetActive(true);
        copy->GetComponent<ItemBuyButton>()->LoadData(data);
        list.push_back(copy);
    }
}

void ItemListCtrl::CreatListOfKeys(const std::vector<std::string>& keys) {
    CreatList(GDEDataExtensions::GetDataList<GDEItemData>(keys));
}

void ItemListCtrl::OnStart() {
    // The template stays in the scene as the source of the copies but does not show itself.
    copyobj->SetActive(false);
}

}  // namespace kerbside
