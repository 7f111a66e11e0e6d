/*
 * Checks which cell the daily bonus moves to, when its coins are paid and when the strip of days
 * scrolls. PanelAfter writes the player's history to Preferences and spawns a panel that acts on
 * it in its first frames, so a test can still change settings such as dayLoop before RunFrames.
 */
#include "core/data/GDEUserDataData.h"
#include "core/data/Main.h"
#include "engine/base/Calendar.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "frontend/daily/DailyBonusControl.h"
#include "frontend/daily/DayLayoutMove.h"
#include "support/GameTest.h"

namespace kerbside {

namespace {

class DailyBonus : public GameTest {
protected:
    /// A panel that has not started yet, for a player whose last reward was from that cell.
    Ref<DailyBonusControl> PanelAfter(int cell, int daysAgo) {
        Preferences::RemoveAll();
        Preferences::SetInt("DayNumber", cell);
        Preferences::SetInt("NowDay", Calendar::Local().dayOfYear - daysAgo);
        return Spawn("template: Garage/DailyPanel")->GetComponent<DailyBonusControl>();
    }
};

TEST_F(DailyBonus, TheLastCellLeadsToTheFirstOrRepeats) {
    using enum DailyBonusControl::loopType;
    // Cell 6 is the last. After one day the next cell follows, after two the count starts again at
    // 0 even under continueLastDay, and a stored cell out of range, such as -1 or 99, gives 0 as
    // well.
    const struct {
        DailyBonusControl::loopType loop;
        int cell, daysAgo, next;
    } cases[] = {
        {restart, 5, 1, 6},         {restart, 6, 1, 0},  {continueLastDay, 6, 1, 6},
        {continueLastDay, 6, 2, 0}, {restart, -1, 1, 0}, {restart, 99, 1, 0},
    };
    for (const auto& [loop, cell, daysAgo, next] : cases) {
        const auto bonus = PanelAfter(cell, daysAgo);
        bonus->dayLoop = loop;
        RunFrames();
        EXPECT_EQ(Preferences::GetInt("DayNumber"), next) << cell << ", " << daysAgo;
    }
}

TEST_F(DailyBonus, EachRewardIsPaidOnceWhenItsCoinsLand) {
    const auto bonus = PanelAfter(0, 1);
    const auto player = Main::Sington()->GetUserData();
    player->money = 0;
    int announced = 0;
    DailyBonusControl::OnGetReward->Listen(bonus, [&] { ++announced; });
    RunFrames();
    // Two calls of each kind end in two announcements and 300 coins in all.
    for (int tap = 0; tap < 2; ++tap) {
        bonus->FinishWatchAd();
        bonus->OnClickGetRewards_Delay(0.1f);
    }
    Run(500ms);
    EXPECT_EQ(player->money.Get(), 0);
    Run(2s);
    EXPECT_EQ(player->money.Get(), 300);
    EXPECT_EQ(announced, 2);
}

TEST_F(DailyBonus, ALongStripScrollsOnceTodayIsPastTheMiddleOfTheView) {
    for (const auto& [yesterday, cellsScrolled] : {std::pair{0, 0}, {1, 0}, {3, 2}}) {
        const auto strip = PanelAfter(yesterday, 1)->GetComponent<DayLayoutMove>();
        strip->showNumber = 5;
        RunFrames(2);
        // The cells have their positions once the first frames have run. Cell 2 is the middle of
        // five, so when today is cell 4 the strip moves by 4 - 2 = 2 cells, to -296.
        strip->offset_XX = RectOf(*strip->LayoutRoot->Child(2)).AnchoredPosition().x;
        Run(1500ms);
        EXPECT_NEAR(strip->LayoutRoot->AnchoredPosition().x, -148 * cellsScrolled, 0.01);
    }
}

}  // namespace

}  // namespace kerbside
