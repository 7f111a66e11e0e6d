/*
 * Pays one cell of a run of daily bonuses and shows the window for it. Two preferences carry the
 * state between runs: the index of the last cell paid and the day on which that happened. OnStart
 * parks the window out of view, and a second later ShowWindow pays if the day is still open, marks
 * the cells and brings the window in.
 */
#include "frontend/fiveday/DailyBonusCtrl.h"

#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "frontend/coins/CoinReward.h"
#include "frontend/daily/Days.h"
#include "frontend/fiveday/DayItem.h"

namespace kerbside {
namespace {

constexpr Vec3 outOfView{0, -10000, 0};

}  // namespace

void DailyBonusCtrl::Describe(TypeInfo<DailyBonusCtrl>& type) {
    type.Field("list", &DailyBonusCtrl::list)
        .Field("days", &DailyBonusCtrl::days)
        .Field("closeButton", &DailyBonusCtrl::closeButton)
        .Method("ShowWindow", &DailyBonusCtrl::ShowWindow)
        .Method("ShowCloseButton", &DailyBonusCtrl::ShowCloseButton)
        .Method("Close", &DailyBonusCtrl::Close);
}

bool DailyBonusCtrl::IsGot() {
    return Preferences::GetInt(lastDayKey) == Today();
}

void DailyBonusCtrl::OnStart() {
    GetTransform().SetLocalPosition(outOfView);
    CallAfter("ShowWindow", 1);
}

void DailyBonusCtrl::ShowWindow() {
    FreashData();
    GetTransform().SetLocalPosition(Vec3(0));
}

void DailyBonusCtrl::FreashData() {
    // Turns the stored index into a count of cells given: nothing stored is -1 and gives 0, while
    // index 1 gives 2. The clamp keeps an index from outside this window's range within its list.
    const int given = std::clamp(Preferences::GetInt(lastCellKey, -1), -1, days - 1) + 1;
    if (IsGot()) return MarkCollected(given);

    // The count is also the index of the next cell. After index 1 yesterday, cell 2 is paid; after
    // index 4 of five days, 5 % 5 starts again at cell 0. A missed day starts again at 0 too.
    const int cell = Preferences::GetInt(lastDayKey) == Yesterday() ? given % days : 0;
    Preferences::SetInt(lastCellKey, cell);
    Preferences::SetInt(lastDayKey, Today());
    CoinReward::Pay(list.at(cell)->coins);

    // Marks the cells before today's only. Today's own changes later, in DayItem::PlayGetCoins.
    MarkCollected(cell);
    list[cell]->ShowAnimate();
    closeButton->SetActive(false);
    // DayItem::ShowAnimate waits the same second, so the button returns about when the coins are
    // shown.
    CallAfter("ShowCloseButton", 1);
}

void DailyBonusCtrl::MarkCollected(int count) {
    for (int cell = 0; cell < count; ++cell) list.at(cell)->SetToHasGet();
}

void DailyBonusCtrl::ShowCloseButton() {
    closeButton->SetActive(true);
}

void DailyBonusCtrl::Close() {
    // It hangs on a canvas of its own, because a canvas cannot be moved out of view.
    Destroy(GetTransform().Root().GetObject());
}

}  // namespace kerbside
