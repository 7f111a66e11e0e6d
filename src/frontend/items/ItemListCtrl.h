#pragma once

#include "core/data/GDEItemData.h"
#include "engine/scene/Component.h"

namespace kerbside {

class RectTransform;

/// Makes an ItemBuyButton for each item of a list.
class ItemListCtrl : public Component {
public:
    Ref<RectTransform> plane;  ///< The buttons' parent.
    Ref<SceneObject> copyobj;
    std::vector<Ref<SceneObject>> list;

    static void Describe(TypeInfo<ItemListCtrl>& type);

    /// Replaces the buttons that it made before.
    void CreatList(const GDEItemList& datas);
    /// The same for content, which names the items by their keys.
    void CreatListOfKeys(const std::vector<std::string>& keys);

    void OnStart() override;
};

}  // namespace kerbside
