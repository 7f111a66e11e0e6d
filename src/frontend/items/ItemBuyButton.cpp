/*
 * Drives one entry of an item list: it draws the item as owned or locked, and a click either
 * applies it or opens a dialog. The dialog answers by method name, with BuyYes for coins or
 * SuccedWatchADs for a video, and both ways of paying end in the latter. Applying an item means
 * posting a notification, with this button as the sender.
 */
#include "frontend/items/ItemBuyButton.h"

#include "core/NotificationCenter.h"
#include "core/data/GDEItemData.h"
#include "engine/audio/Audio.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/coins/Purse.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace kerbside {

namespace {

struct Words {
    const char* question;
    const char* notification;
};

Words WordsFor(ItemBuyButton::ItemType type) {
    switch (type) {
        case ItemBuyButton::ItemType::wheel:
            return {"Do you wanna unlock this TYRE?", "ChangeWheel"};
        case ItemBuyButton::ItemType::paint:
            return {"Do you wanna unlock this PAINT?", "ChangeColor"};
        // Boards leave the switch for the return below, which also gives the function a result for
        // a value outside the enumeration.
        case ItemBuyButton::ItemType::board: break;
    }
    return {"Do you wanna unlock this breast board?", "ChangeBoard"};
}

}  // namespace

void ItemBuyButton::Describe(TypeInfo<ItemBuyButton>& type) {
    type.Field("paintColor", &ItemBuyButton::paintColor)
        .Field("button", &ItemBuyButton::button)
        .Field("carlock", &ItemBuyButton::carlock)
        .Field("needmoney", &ItemBuyButton::needmoney)
        .Field("type", &ItemBuyButton::type)
        .Method("OnClick", &ItemBuyButton::OnClick)
        .Method("ChangeData", &ItemBuyButton::ChangeData)
        .Method("BuyYes", &ItemBuyButton::BuyYes)
        .Method("SuccedWatchADs", &ItemBuyButton::SuccedWatchADs);
}

void ItemBuyButton::LoadData(std::shared_ptr<GDEItemData> ndata) {
    data = std::move(ndata);
    // ShowItem and SetUnLock go by `type`, so it must be set before the data is loaded.
    data->isunlcok ? SetUnLock() : SetLock();
}

void ItemBuyButton::SetUnLock() {
    if (type == ItemType::board) paintColor->sprite = Resources::Load<Sprite>("Icon/Installed");
    // White has to come before ShowItem, which then tints a paint's swatch with its own colour. In
    // the opposite order every owned paint would look white.
    paintColor->colour = colours::white;
    ShowItem();
    button->colour = colours::white;
    carlock->GetObject().SetActive(false);
}

void ItemBuyButton::SetLock() {
    ShowItem();
    button->colour = {0.5f, 0.5f, 0.5f, 1};
    carlock->GetObject().SetActive(true);
    needmoney->text = ToText(data->money.Get());
}

void ItemBuyButton::OnClick() {
    PerRun<Audio>().Play("Menu_Click01");
    if (data->isunlcok) {
        ChangeData();
        return;
    }
    // The two method names are passed as strings and must match those in Describe.
    InfoWindowsCtrl::AddInfo(GetObject(), WordsFor(type).question, "BuyYes", /*isTip=*/false, {},
                             /*canWatchADs=*/true, static_cast<float>(data->money),
                             "SuccedWatchADs");
}

void ItemBuyButton::ChangeData() {
    NotificationCenter::DefaultCenter()->PostNotification(this, WordsFor(type).notification);
}

void ItemBuyButton::BuyYes() {
    // Ownership is tested again, as the answer comes some time after the click; an item unlocked
    // in the meantime costs nothing.
    if (!data->isunlcok && TrySpendCoins(data->money)) SuccedWatchADs();
}

void ItemBuyButton::SuccedWatchADs() {
    // Takes no coins itself: BuyYes has spent them, or a video has stood in for them. The new item
    // is also applied at once, without a second click.
    data->isunlcok = true;
    SetUnLock();
    ChangeData();
    PerRun<Audio>().Play("Buy");
}

void ItemBuyButton::ShowItem() {
    // A paint is only a colour on the existing swatch, so it returns before the resizing. For a
    // wheel, the sprite must be in place first, because the native size is taken from it.
    if (type == ItemType::paint) {
        paintColor->colour = data->paintcolor;
        return;
    }
    if (type == ItemType::wheel)
        paintColor->sprite = Resources::Load<Sprite>("Icon/" + data->icon.Get());
    paintColor->SetNativeSize();
}

}  // namespace kerbside
