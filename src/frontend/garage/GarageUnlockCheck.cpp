/*
 * Polls the player's coins and the shown car at a fixed interval and switches four badges
 * accordingly. OnFrame counts the time down and FreshState does the work, so a change elsewhere
 * needs no notification and shows up at the next round.
 */
#include "frontend/garage/GarageUnlockCheck.h"

#include <algorithm>

#include "core/data/GDEUserDataData.h"
#include "core/data/Main.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeInfo.h"
#include "frontend/garage/Garage.h"

namespace kerbside {

namespace {

// Serves items and cars alike, since both have `isunlcok` and `money`. A price equal to the purse
// counts: with 500 coins, a locked record at 500 gives true. An owned record is passed over, and
// an empty list gives false.
template <class Records>
bool CanAffordAny(const Records& records, int coins) {
    return std::ranges::any_of(
        records, [&](const auto& record) { return !record->isunlcok && record->money <= coins; });
}

}  // namespace

void GarageUnlockCheck::Describe(TypeInfo<GarageUnlockCheck>& type) {
    type.Field("targetGarage", &GarageUnlockCheck::targetGarage)
        .Field("paintUnlockAvailable", &GarageUnlockCheck::paintUnlockAvailable)
        .Field("tyreUnlockAvailable", &GarageUnlockCheck::tyreUnlockAvailable)
        .Field("upgradeAvailable", &GarageUnlockCheck::upgradeAvailable)
        .Field("buyCarAvailable", &GarageUnlockCheck::buyCarAvailable)
        .Field("freshInterval", &GarageUnlockCheck::freshInterval)
        .Method("FreshState", &GarageUnlockCheck::FreshState);
}

bool GarageUnlockCheck::CheckItemUnlock(const GDEItemList& itemList, int coinCount) {
    return CanAffordAny(itemList, coinCount);
}

bool GarageUnlockCheck::CheckUpgrade(const GDECarData& targetCar, int coinCount) {
    // The same conditions as in Garage::UpgradeYes; the two should change together, or the badge
    // would promise an upgrade that the garage refuses.
    return targetCar.nowLevel < Garage::highestLevel && coinCount >= targetCar.upDateMoney;
}

bool GarageUnlockCheck::CheckBuyCar(const std::vector<std::shared_ptr<GDECarData>>& carList,
                                    int coinCount) {
    return CanAffordAny(carList, coinCount);
}

void GarageUnlockCheck::FreshState() {
    // Restarting the countdown here means that a direct call also puts off the next automatic one.
    freshLeftTime = freshInterval;
    const auto userData = Main::Sington()->GetUserData();
    const int preCoinCount = userData->money;
    const GDECarData& preCarData = targetGarage->GetNowCar();
    // Paints, wheels and upgrades are advertised only for a car the player owns. The badge for
    // buying looks at all the cars, whichever is on show.
    const bool owned = preCarData.isunlcok;
    paintUnlockAvailable->SetActive(owned && CheckItemUnlock(preCarData.paint_list, preCoinCount));
    tyreUnlockAvailable->SetActive(owned && CheckItemUnlock(preCarData.wheel_list, preCoinCount));
    upgradeAvailable->SetActive(owned && CheckUpgrade(preCarData, preCoinCount));
    buyCarAvailable->SetActive(CheckBuyCar(targetGarage->cars, preCoinCount));
}

void GarageUnlockCheck::OnFrame() {
    // The countdown starts at 0, so the first frame already refreshes. After that, frames of 0.03
    // s and an interval of 0.2 s give a refresh at every seventh frame.
    freshLeftTime -= Time::Delta();
    if (freshLeftTime <= 0) FreshState();
}

}  // namespace kerbside
