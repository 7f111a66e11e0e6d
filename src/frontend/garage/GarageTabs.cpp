/*
 * Handles the garage's tabs, its three carousels and what the shown car wears. Opening the paint
 * or wheel tab centres the carousel on the worn item and then acts as if a drag had ended there:
 * the cell in the middle is clicked. When a cell posts "ChangeColor" or "ChangeWheel", Fit puts
 * its item on the car and remembers it if it is owned. CheckCarSurface later uses that memory to
 * take previews off.
 */
#include <algorithm>

#include "core/data/GDEDataExtensions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "frontend/garage/BuyCarControl.h"
#include "frontend/garage/CarItemsView.h"
#include "frontend/garage/Garage.h"
#include "frontend/garage/ItemControls.h"
#include "services/ads/WatchAdToUnlockItem.h"
#include "ui/buttons/ThreeStateButton.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

void Garage::BuyCarClick() {
    ShowTab(buyCarButton);
    FreashPage();
    WatchAdToUnlockItem::CloseInfo();
}

void Garage::PaintClick() {
    ShowTab(paintButton);
    // ShowTab has just centred the carousel on this very index, which is why MiddleCell can look
    // for the item near the middle.
    PaintDragEnd(GetNowPaintNumber());
}

void Garage::WheelClick() {
    ShowTab(wheelButton);
    WheelDragEnd(GetNowWheelNumber());
}

void Garage::UpgradeClick() {
    ShowTab(upgredeButton);
    // Must come before FreashPage, which hides "Two" again if the car is fully upgraded.
    UITween::ShowTween("Two");
    FreashPage();
    WatchAdToUnlockItem::CloseInfo();
}

void Garage::ShowTab(Ref<ThreeStateButton> tab) {
    for (const auto& [button, banner] :
         {std::pair{paintButton, "PaintBanner"}, std::pair{wheelButton, "WheelBanner"},
          std::pair{buyCarButton, "BuyCarBanner"}, std::pair{upgredeButton, "UpgardeBanner"}}) {
        // A played hide would flash the banners that are hidden already.
        button == tab ? UITween::ShowTween(banner) : UITween::SetTweenHide(banner);
        button->SetChoosed(button == tab);
    }
    // Every change of tab discards any scrolling that did not lead to a choice.
    CentreCarousels();
}

void Garage::CentreCarousels() {
    JumpToNowCar();
    paintItemControl->JumpTo(GetNowPaintNumber());
    wheelControl->JumpTo(GetNowWheelNumber());
}

void Garage::JumpToNowCar() {
    CarControl->JumpTo(nowCar);
}

int Garage::GetNowPaintNumber() const {
    const GDECarData& car = GetNowCar();
    return std::max(GDEDataExtensions::GetElementIndex(car.paint_list.Get(), car.nowpaint.Get()),
                    0);
}

int Garage::GetNowWheelNumber() const {
    const GDEItemList& wheels = GetNowCar().wheel_list;
    // The comparison goes by key and not by pointer, because the worn wheel may be a loaded copy
    // of the entry in the list. The wheel may also be null, so its key is read only after a test.
    const std::string fitted = GetNowCar().nowwheel.Get() ? GetNowCar().nowwheel->Key() : "";
    const auto trace = [&] { Log::Info("cars[nowCar].nowwheel.Key:{}", fitted); };
    trace();
    for (int i = 0; i < std::ssize(wheels); ++i) {
        trace();
        if (wheels[i]->Key() == fitted) return i;
    }
    return 0;
}

void Garage::BuyCarDragEnd(int i) {
    // The index counts cars without the carousel's repeats, as both `cars` and `carShows` are
    // accessed with at(), which throws beyond the end. It is set before the refresh, which reads
    // everything through it.
    nowCar = i;
    FreashPage();
    // The paint and wheel lists belong to the car, so both carousels are loaded again from the new
    // one.
    paintItemControl->FreshView(true);
    wheelControl->FreshView(true);
}

void Garage::PaintDragEnd(int i) {
    // at() throws if the index is not in the list, so each car needs at least one paint:
    // GetNowPaintNumber answers 0 even when it finds nothing.
    if (const auto cell = MiddleCell(*paintScroller, *GetNowCar().paint_list.Get().at(i))) {
        cell->type = CarItemsView::ItemType::paint;
        cell->OnClick();
    }
    FreashPage();
}

void Garage::WheelDragEnd(int i) {
    if (const auto cell = MiddleCell(*wheelScroller, *GetNowCar().wheel_list.Get().at(i))) {
        cell->type = CarItemsView::ItemType::wheel;
        cell->OnClick();
    }
    FreashPage();
}

Ref<CarItemsView> Garage::MiddleCell(const RecyclingList& carousel, const GDEItemData& item) {
    const auto& cells = carousel.ActiveCells();
    // Position 3 is preferred and 2 is the fallback; with only three active cells, 3 is out of
    // range and just 2 is tried. The key is compared because a cell there may show another item,
    // which must not be clicked by mistake.
    for (const size_t position : {3, 2}) {
        const auto cell = position < cells.size() ? cells[position].As<CarItemsView>() : nullptr;
        if (cell && cell->_data->Key() == item.Key()) return cell;
    }
    return nullptr;
}

// `nowpaint` is what the car shows, preview or not, while `temppaint` holds the last owned paint.
// The wheel's pair works the same way.
void Garage::ChangeColor(const NotificationCenter::Notification& note) {
    Fit(note, GetNowCar().nowpaint, GetNowCar().temppaint, "Paint");
}

void Garage::ChangeWheel(const NotificationCenter::Notification& note) {
    Fit(note, GetNowCar().nowwheel, GetNowCar().tempwheel, "WheelUpdate");
}

void Garage::Fit(const NotificationCenter::Notification& note, FittedItem& shown,
                 FittedItem& lastOwned, std::string_view sound) {
    // By identity: what a car wears when it is loaded is a copy, which does not see the purchase of
    // its list's entry and so must be replaced by it.
    const auto cell = note.sender.As<CarItemsView>();
    // Other senders use the same notification names, ItemBuyButton among them; only a carousel's
    // cell is acted on here.
    if (!cell) return;
    // An item bought while it is on show is chosen too, or leaving the garage past a preview of
    // something else would take off what the player has just paid for.
    if (cell->_data->isunlcok) lastOwned = cell->_data;
    if (cell->_data == shown.Get()) return;
    PerRun<Audio>().Play(sound);
    // Set before the notification goes out, so that whoever redraws the car finds the new item.
    shown = cell->_data;
    Post("FreashPartyBusSurface");
}

void Garage::CheckCarSurface() {
    GDECarData& car = GetNowCar();
    const auto isOwned = [](const FittedItem& item) { return item.Get() && item->isunlcok; };
    // One preview is enough to put both back. With a locked paint and an owned wheel chosen from
    // the carousel, the wheel still stays on, because Fit has already stored it in `tempwheel`. An
    // empty slot counts as not owned.
    if (!isOwned(car.nowpaint) || !isOwned(car.nowwheel)) {
        car.nowpaint = car.temppaint;
        car.nowwheel = car.tempwheel;
    }
    Post("FreashPartyBusSurface");
}

}  // namespace kerbside
