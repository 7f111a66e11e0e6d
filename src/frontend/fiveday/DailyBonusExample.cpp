/*
 * Offers two actions for trying the bonus window by hand: one opens it, the other rewrites the
 * stored day so that it can pay again.
 */
#include "frontend/fiveday/DailyBonusExample.h"

#include "engine/base/Log.h"
#include "engine/content/Template.h"
#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "frontend/daily/Days.h"
#include "frontend/fiveday/DailyBonusCtrl.h"

namespace kerbside {

void DailyBonusExample::Describe(TypeInfo<DailyBonusExample>& type) {
    type.Method("OnOpen", &DailyBonusExample::OnOpen)
        .Method("OneDayLater", &DailyBonusExample::OneDayLater);
}

void DailyBonusExample::OnOpen() {
    Instantiate(Template("DailyBonusCanvas"));
}

void DailyBonusExample::OneDayLater() {
    // Leaves the last cell's index alone. After the second call the day reads as yesterday and the
    // window goes on to the next cell; from the third on, the gap sends it back to the first.
    Preferences::SetInt(DailyBonusCtrl::lastDayKey, DaysAgo(d++));
    Preferences::SetInt("HasGotReward", 0);
    Log::Info("OneDayLater");
}

}  // namespace kerbside
