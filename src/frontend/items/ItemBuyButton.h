#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kerbside {

class GDEItemData;
class Image;
class Text;

/// A paint, wheel or board in a plain list, which is unlocked through the dialog box.
class ItemBuyButton : public Component {
public:
    enum class ItemType { wheel, paint, board };

    Ref<Image> paintColor;  ///< The swatch or the icon.
    Ref<Image> button;      ///< The background.
    Ref<Image> carlock;
    Ref<Text> needmoney;
    ItemType type = ItemType::wheel;
    std::shared_ptr<GDEItemData> data;

    static void Describe(TypeInfo<ItemBuyButton>& type);

    void LoadData(std::shared_ptr<GDEItemData> ndata);
    void SetUnLock();
    void SetLock();
    /// Chooses an owned item, and asks about a locked one.
    void OnClick();
    /// Posts "ChangeColor", "ChangeWheel" or "ChangeBoard".
    void ChangeData();

    // The dialog's answers.
    void BuyYes();
    void SuccedWatchADs();

private:
    void ShowItem();
};

}  // namespace kerbside
