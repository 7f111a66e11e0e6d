/*
 * Lets the fuel tank drain and refill under a controlled clock and frame rate. The tests set the
 * level in the user data, wake the refill by asking for its single instance, and compare the level
 * after some seconds.
 */
#include "core/data/Main.h"
#include "engine/base/Calendar.h"
#include "engine/base/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "level/fuel/OilAdder.h"
#include "support/GameTest.h"

namespace kerbside {
namespace {

class Fuel : public GameTest {
protected:
    // A reference, so assigning to it sets the player's own fuel level.
    static Saved<float>& Tank() { return Main::Sington()->GetUserData()->gameOil; }

    static void SetClock(DateTime time) {
        Calendar::Set(std::chrono::sys_seconds(std::chrono::seconds(time.ToSeconds())));
    }
};

TEST_F(Fuel, ThreeMinutesOfThrottleTakeTheSameShareAtAnyFrameRate) {
    WriteAsset("scenes/ingameTest.yaml", "objects: []");
    LoadScene("ingameTest");
    for (const double rate : {24, 144}) {
        framesPerSecond = rate;
        Tank() = 100;
        OilAdder::GetSington()->decreaseOil = true;
        Run(180s);
        // That is 0.33 a second over 180 seconds, whatever the frame length.
        EXPECT_NEAR(100 - Tank(), 59.4, 0.2) << rate;
    }
}

TEST_F(Fuel, AnEmptyTankFillsInTwoMinutes) {
    Tank() = 0;
    OilAdder::GetSington();
    Run(118s);
    // Full between 118 and 123 seconds: one unit takes about 1.2 s.
    EXPECT_FALSE(OilAdder::GetSington()->OilIsFull());
    Run(5s);
    EXPECT_EQ(Tank(), 100);
}

TEST_F(Fuel, TheTankFillsAtItsPaceThroughMidnight) {
    // Half of the minute falls on either side of midnight.
    SetClock({2028, 3, 9, 23, 59, 30});
    Tank() = 0;
    OilAdder::GetSington();
    Run(60s);
    EXPECT_NEAR(Tank(), 50, 1);
}

TEST_F(Fuel, AnUnusableDueTimeNeitherFillsTheTankNorStopsTheRefill) {
    // The last is from New Year's Eve.
    for (const char* stored : {"", "soon", "nan", "31622399"}) {
        // Level and stored time are set before the restart, so that the new run finds them.
        Tank() = 10;
        Preferences::SetInt("fristStart_Oil", 1);
        Preferences::SetString("lastRemainTime_Oil", stored);
        Restart();
        SetClock({2028, 1, 1, 0, 5});
        OilAdder::GetSington();
        Run(3s);
        // Three seconds hold two whole steps of 1.2 s, hence 10 + 2.
        EXPECT_EQ(Tank(), 12) << stored;
    }
}

TEST_F(Fuel, DurationsShowHoursOnlyWhenThereAreAny) {
    Text label;
    for (const auto& [seconds, text] :
         {std::pair{59.9f, "00:59"}, {754, "12:34"}, {3725, "01:02:05"}, {-1, "00:00"}}) {
        // Part seconds are cut off, and a negative time shows as zero.
        OilAdder::SetTime(label, seconds);
        EXPECT_EQ(label.text, text);
    }
}

}  // namespace

}  // namespace kerbside
