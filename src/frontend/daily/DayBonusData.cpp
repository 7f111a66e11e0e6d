/*
 * Copies a table of day names, pictures and amounts onto the bonus cells that a DailyBonusControl
 * lists, matching rows to cells by index. OnStart only finds the control, so the cells keep their
 * authored look until FreshData is called.
 */
#include "frontend/daily/DayBonusData.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/coins/CoinReward.h"
#include "frontend/daily/CoinItem.h"
#include "frontend/daily/DailyBonusControl.h"

namespace kerbside {

namespace {

void SetAmount(Text& label, int coins) {
    label.text = fmt::format("+{}", coins);
    // A label with no CoinReward beside it only shows the amount.
    if (const auto reward = label.GetComponent<CoinReward>()) reward->coins = coins;
}

}  // namespace

void DayBonusData::dayData::Describe(TypeInfo<dayData>& type) {
    type.Field("dayname", &dayData::dayname)
        .Field("moneyicon", &dayData::moneyicon)
        .Field("money", &dayData::money)
        .Field("aDMoney", &dayData::aDMoney);
}

void DayBonusData::Describe(TypeInfo<DayBonusData>& type) {
    type.Field("dailyBonusControl", &DayBonusData::dailyBonusControl)
        .Field("datDatas", &DayBonusData::datDatas)
        .Method("FreshData", &DayBonusData::FreshData);
}

void DayBonusData::FreshData() {
    for (size_t i = 0; i < dailyBonusControl->dayList.size(); ++i) {
        CoinItem& cell = *dailyBonusControl->dayList[i].As<CoinItem>();
        // Rows beyond the last cell are ignored, while a table shorter than the list of cells
        // makes `at` throw.
        const dayData& day = datDatas.at(i);
        cell.icon->sprite = day.moneyicon;
        // Has to follow the new sprite, whose own size the icon takes on here.
        cell.icon->SetNativeSize();
        SetAmount(*cell.nomalReward, day.money);
        SetAmount(*cell.ADReward, day.aDMoney);
        cell.dayText->text = day.dayname;
    }
}

void DayBonusData::OnStart() {
    if (!dailyBonusControl) dailyBonusControl = FindComponent<DailyBonusControl>();
}

}  // namespace kerbside
