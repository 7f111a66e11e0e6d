/*
 * Runs the garage screen from its creation to the moment the player leaves it for a level.
 * OnCreate loads the car records and makes one display model for each, and `nowCar` is the index
 * into both lists that the other methods read through GetNowCar(). Changes of car, purchases and
 * upgrades write to the shown record first and then call FreashPage, which redraws carousels,
 * model, lock and bars from it. Each purchase is split into a step that takes coins and a success
 * step that grants the goods, so that the second can also be reached without coins. Play is the
 * way out and stores the chosen car.
 */
#include "frontend/garage/Garage.h"

#include <algorithm>

#include "core/data/GDEDataExtensions.h"
#include "core/data/GDEUserDataData.h"
#include "core/data/Main.h"
#include "core/scenes/Loading.h"
#include "engine/audio/Audio.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/content/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/ModeInfo.h"
#include "frontend/bar/TopBarW.h"
#include "frontend/coins/Purse.h"
#include "frontend/daily/DailyBonusControl.h"
#include "frontend/garage/BuyCarControl.h"
#include "frontend/garage/ItemControls.h"
#include "frontend/levels/LevelAndScenePanelControl.h"
#include "frontend/unlock/UnlockAllItems.h"
#include "frontend/unlock/UnlockTypePanel.h"
#include "services/ads/WatchAdToUnlockItem.h"
#include "services/hub/SDKManager.h"
#include "ui/buttons/ThreeStateButton.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

namespace {

// What fills a bar.
constexpr float fullSpeed = 70;
constexpr float fullHandling = 60;

void Fill(std::initializer_list<Ref<Image>> bars, float amount) {
    for (const Ref<Image>& bar : bars) bar->fillAmount = amount;
}

}  // namespace

void Garage::Describe(TypeInfo<Garage>& type) {
    // These names are how the engine reaches members from a string: OnStart passes "JumpToNowCar"
    // to CallAfter, for instance. A method renamed in the class must keep its string here, or
    // every place that uses the string must change with it.
    type.Base<SDKComponent>()
        .Field("unlockAllCars", &Garage::unlockAllCars)
        .Field("unlockPanel", &Garage::unlockPanel)
        .Field("busSpace", &Garage::busSpace)
        .Field("speedLevel", &Garage::speedLevel)
        .Field("speedMaxLevel", &Garage::speedMaxLevel)
        .Field("handlLevel", &Garage::handlLevel)
        .Field("handlMaxLevel", &Garage::handlMaxLevel)
        .Field("speedLevel2", &Garage::speedLevel2)
        .Field("speedMaxLevel2", &Garage::speedMaxLevel2)
        .Field("handlLevel2", &Garage::handlLevel2)
        .Field("handlMaxLevel2", &Garage::handlMaxLevel2)
        .Field("levelImage", &Garage::levelImage)
        .Field("upDateNeedMoney", &Garage::upDateNeedMoney)
        .Field("buyCarScroller", &Garage::buyCarScroller)
        .Field("paintScroller", &Garage::paintScroller)
        .Field("wheelScroller", &Garage::wheelScroller)
        .Field("paintButton", &Garage::paintButton)
        .Field("wheelButton", &Garage::wheelButton)
        .Field("upgredeButton", &Garage::upgredeButton)
        .Field("buyCarButton", &Garage::buyCarButton)
        .Field("CarControl", &Garage::CarControl)
        .Field("paintItemControl", &Garage::paintItemControl)
        .Field("wheelControl", &Garage::wheelControl)
        .Property("nowCar", &Garage::nowCar)
        .Property("isnowPageLock", &Garage::isnowPageLock)
        .Method("FreashPage", &Garage::FreashPage)
        .Method("FreshUnlockAllItem", &Garage::FreshUnlockAllItem)
        .Method("JumpToNowCar", &Garage::JumpToNowCar)
        .Method("BuyCarClick", &Garage::BuyCarClick)
        .Method("PaintClick", &Garage::PaintClick)
        .Method("WheelClick", &Garage::WheelClick)
        .Method("UpgradeClick", &Garage::UpgradeClick)
        .Method("BuyCarDragEnd", &Garage::BuyCarDragEnd)
        .Method("PaintDragEnd", &Garage::PaintDragEnd)
        .Method("WheelDragEnd", &Garage::WheelDragEnd)
        .Method("ChangeColor", &Garage::ChangeColor)
        .Method("ChangeWheel", &Garage::ChangeWheel)
        .Method("CheckCarSurface", &Garage::CheckCarSurface)
        .Method("BuyCar", &Garage::BuyCar)
        .Method("BuyCarYes", &Garage::BuyCarYes)
        .Method("UnlockVehicleSuccess", &Garage::UnlockVehicleSuccess)
        .Method("OnClickUpdate", &Garage::OnClickUpdate)
        .Method("UpgradeYes", &Garage::UpgradeYes)
        .Method("OnUpgardeSuccess", &Garage::OnUpgardeSuccess)
        .Method("OnFullUpdate", &Garage::OnFullUpdate)
        .Method("Play", &Garage::Play);
}

void Garage::OnCreate() {
    garage = this;
    cars = GDEDataExtensions::GetDataList<GDECarData>();
    // All the models are made up front, so a change of car later only switches which one is
    // active. The two lists must stay equally long and in the same order, because FreashPage uses
    // `nowCar` as an index into `carShows`.
    for (const auto& car : cars) {
        carShows.push_back(
            Instantiate(Template("ShowBus/" + car->toshow.Get()), {.parent = busSpace}));
    }
    const std::string& chosen = Main::Sington()->GetUserData()->nowcar;
    // A saved key that matches no car gives a negative index, which becomes 0, the first car.
    // There must be at least one car record, since GetNowCar uses at(), which throws on an empty
    // list.
    nowCar = std::max(GDEDataExtensions::GetElementIndex(cars, chosen), 0);
}

void Garage::OnStart() {
    // Opens on the vehicle tab, which also draws the whole page for the first time.
    BuyCarClick();
    for (const char* name : {"ChangeColor", "ChangeWheel", "ChangeBoard", "FreashPage"}) {
        NotificationCenter::DefaultCenter()->AddObserver(this, name);
    }
    buyCarScroller->onDragEnd.Listen(this, [this](int i) { BuyCarDragEnd(i); });
    paintScroller->onDragEnd.Listen(this, [this](int i) { PaintDragEnd(i); });
    wheelScroller->onDragEnd.Listen(this, [this](int i) { WheelDragEnd(i); });
    paintButton->_button->onClick.Listen(this, [this] { PaintClick(); });
    wheelButton->_button->onClick.Listen(this, [this] { WheelClick(); });
    upgredeButton->_button->onClick.Listen(this, [this] { UpgradeClick(); });
    buyCarButton->_button->onClick.Listen(this, [this] { BuyCarClick(); });
    // BuyCarClick has already asked for this jump, but a carousel's source does nothing before it
    // has started, so the jump is asked for once more a moment later.
    CallAfter("JumpToNowCar", 0.1f);
    tween::DelayedCall(this, 2, &OpenDailyBonusOnceADay);
    FreshUnlockAllItem();
}

void Garage::FreashPage() {
    CarControl->freshData();
    // Redrawn in place, so that a refresh after a purchase or an upgrade does not scroll the
    // carousels. A change of car needs the full reload that BuyCarDragEnd adds.
    paintItemControl->FreshView(false);
    wheelControl->FreshView(false);
    // Everything is switched off before the one model is switched on; the other way round would
    // hide the shown car as well.
    UnlockTypePanel::ToggleOjectActive(carShows, false);
    carShows.at(nowCar)->SetActive(true);
    ShowLockState();
    ShowUpgrades();
}

void Garage::ShowLockState() {
    const bool locked = !GetNowCar().isunlcok;
    // The tween is played only when the state changes, as FreashPage runs far more often than
    // that. `isnowPageLock` starts as false, so an owned first car plays nothing and a locked one
    // brings the lock in. The flag must be updated after this comparison.
    if (locked != isnowPageLock)
        locked ? UITween::ShowTween("CarLock") : UITween::HideTween("CarLock");
    isnowPageLock = locked;
    // Unlike the tween, this is posted at every refresh while the car is locked.
    if (locked) Post("ResetCamera");
    // The callback names no car: UnlockVehicleSuccess unlocks whatever GetNowCar() gives when it
    // runs. The panel therefore has to receive the data again whenever `nowCar` changes, which it
    // does because each change is followed by FreashPage.
    unlockPanel->SetUnlockData(GetNowCar(), Guarded([this] { UnlockVehicleSuccess(); }));
}

void Garage::ShowUpgrades() {
    const GDECarData& car = GetNowCar();
    upDateNeedMoney->text = ToText(car.upDateMoney.Get());
    // UpgradeClick shows "Two" before it refreshes the page, so for a fully upgraded car this
    // branch has the last word and hides it again.
    if (car.nowLevel >= highestLevel) {
        UITween::SetTweenHide("Two");
        UITween::ShowTween("UpgradeButton");
    } else {
        UITween::SetTweenHide("UpgradeButton");
    }

    const auto level = static_cast<float>(car.nowLevel);
    // Each level adds a fixed step to the base value, and the sum is divided by what fills a bar.
    // A car with speed 42 and speedAdd 3.5 at level 2 gives (42 + 7) / 70 = 0.7, and its bar for
    // the full upgrade gives (42 + 17.5) / 70 = 0.85.
    Fill({speedLevel, speedLevel2}, (car.speed + car.speedAdd * level) / fullSpeed);
    Fill({speedMaxLevel, speedMaxLevel2}, (car.speed + car.speedAdd * highestLevel) / fullSpeed);
    Fill({handlLevel, handlLevel2}, (car.handl + car.handlAdd * level) / fullHandling);
    Fill({handlMaxLevel, handlMaxLevel2}, (car.handl + car.handlAdd * highestLevel) / fullHandling);
    // `level` is a float, so level 3 of 5 gives 0.6; a division of the two integers would give 0
    // until the last level.
    Fill({levelImage}, level / highestLevel);
}

void Garage::FreshUnlockAllItem() {
    if (unlockAllCars) unlockAllCars->SetGarage(this);
}

void Garage::BuyCarYes() {
    if (TrySpendCoins(GetNowCar().money)) UnlockVehicleSuccess();
}

// Takes no coins, because it serves both BuyCarYes, which has just spent them, and the unlock
// panel's callback. The flag has to be set before FreashPage, which reads it to lift the lock.
void Garage::UnlockVehicleSuccess() {
    GetNowCar().isunlcok = true;
    FreashPage();
    PerRun<Audio>().Play("Buy");
    FreshUnlockAllItem();
}

void Garage::UpgradeYes() {
    const GDECarData& car = GetNowCar();
    // The level is tested first, so that no coins are taken for a car that is already at the
    // highest level.
    if (car.nowLevel < highestLevel && TrySpendCoins(car.upDateMoney)) OnUpgardeSuccess();
}

void Garage::OnUpgardeSuccess() {
    GDECarData& car = GetNowCar();
    // The cap matters because this method can be called by name without the test in UpgradeYes: at
    // level 5 it leaves the level at 5.
    car.nowLevel = std::min(car.nowLevel + 1, highestLevel);
    FreashPage();
    PerRun<Audio>().Play("upgrade");
}

void Garage::OnFullUpdate() {
    SDKManager::Instance()->WatchRewardAd(this);
}

void Garage::Play() {
    // Previews come off first, since the carousels are then centred on what the car wears. In the
    // opposite order they would come to rest on items that have just been removed.
    CheckCarSurface();
    CentreCarousels();
    WatchAdToUnlockItem::CloseInfo();
    const auto player = Main::Sington()->GetUserData();
    player->nowcar = GetNowCar().Key();
    if (ModeInfo::GetSington()->IsInFreeMode()) {
        player->nowlevel = 2;
        Loading::LoadScene("ingameDay", "Loading");
    } else {
        LevelAndScenePanelControl::instance()->Show();
    }
}

void Garage::Post(const std::string& name) {
    NotificationCenter::DefaultCenter()->PostNotification(this, name);
}

void Garage::OpenDailyBonusOnceADay() {
    // OnStart calls this two seconds in, by which time the player may already have used the top
    // bar.
    if (!DailyBonusControl::TodayIsFirstEnterGame()) return;
    // The bar's button would close the panel if the player has been quicker.
    const Ref<TopBarW> bar = FindComponent<TopBarW>();
    if (bar && !bar->dailyButton->choosed) bar->OnDailyClick();
}

}  // namespace kerbside
