/*
 * Shows a paint or a wheel in a carousel, tries it on the car and sells it. A tap glides the cell
 * to the middle and JumpOver tells the garage; OnClick then offers a locked item and has it put on
 * the car. The offer's answers go to a hidden copy of the cell, which holds the same shared
 * record, so unlocking through the copy unlocks the item itself.
 */
#include "frontend/garage/CarItemsView.h"

#include "core/NotificationCenter.h"
#include "engine/audio/Audio.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "frontend/coins/Purse.h"
#include "frontend/garage/Garage.h"
#include "services/ads/WatchAdToUnlockItem.h"

namespace kerbside {

void CarItemsView::Describe(TypeInfo<CarItemsView>& type) {
    type.Base<CarouselCell>()
        .Field("type", &CarItemsView::type)
        .Method("OnClick_Jump", &CarItemsView::OnClick_Jump)
        .Method("OnClick", &CarItemsView::OnClick)
        .Method("ChangeData", &CarItemsView::ChangeData)
        .Method("BuyYes", &CarItemsView::BuyYes)
        .Method("WatchBuyOk", &CarItemsView::WatchBuyOk);
}

void CarItemsView::SetData(std::shared_ptr<GDEItemData> data) {
    _data = std::move(data);
    RefreshCellView();
}

void CarItemsView::RefreshCellView() {
    SetLock(!_data->isunlcok);
    // A paint is shown by tinting the view, so only a wheel needs an icon loaded.
    if (type == ItemType::paint) {
        view->colour = _data->paintcolor;
    } else {
        ShowIcon("Icon/" + _data->icon.Get());
    }
}

void CarItemsView::JumpOver() {
    type == ItemType::paint ? garage->PaintDragEnd(_number) : garage->WheelDragEnd(_number);
}

void CarItemsView::OnClick() {
    if (_data->isunlcok) {
        WatchAdToUnlockItem::CloseInfo();
    } else {
        const char* question = type == ItemType::paint ? "Do you wanna unlock this paint?"
                                                       : "Do you wanna unlock this tyre?";
        // The answers are given as method names, which must match those registered in Describe.
        WatchAdToUnlockItem::AddInfo(MakeStandIn(), question, ToText(_data->money.Get()), "BuyYes",
                                     "WatchBuyOk");
    }
    // Runs for locked items as well, so the player sees the item on the car while the offer is
    // open.
    ChangeData();
}

void CarItemsView::ChangeData() {
    NotificationCenter::DefaultCenter()->PostNotification(
        this, type == ItemType::paint ? "ChangeColor" : "ChangeWheel");
}

void CarItemsView::BuyYes() {
    // The lock is tested first, so a repeated answer spends no more coins on an item already
    // unlocked.
    if (!_data->isunlcok && TrySpendCoins(_data->money)) WatchBuyOk();
}

void CarItemsView::WatchBuyOk() {
    _data->isunlcok = true;
    // Redraws through the list, since the cell now showing this record is not the object that runs
    // this code.
    list->RefreshActiveCells();
    ChangeData();
    PerRun<Audio>().Play("Buy");
}

Ref<SceneObject> CarItemsView::MakeStandIn() {
    Destroy(standIn);
    standIn = Instantiate(GetObject(), {.parent = list->GetTransform()});
    // Scaled to nothing instead of being switched off: it cannot be seen, but stays an active
    // object.
    standIn->GetTransform().SetLocalScale(Vec3(0));
    const Ref<CarItemsView> copy = standIn->GetComponent<CarItemsView>();
    // WatchBuyOk needs both of these, the list to redraw the cells and the record to unlock.
    copy->list = list;
    copy->_data = _data;
    return standIn;
}

}  // namespace kerbside
