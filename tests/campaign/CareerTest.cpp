/*
 * Plays the game from its first start through its last level by feeding script lines to the test
 * driver. Each level is reached from the garage, where the next vehicle is bought as soon as the
 * money allows, and won before the next one begins. The fixture keeps the session and the tally of
 * vehicles, which the checks compare with the saved data.
 */
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "core/data/GDECarData.h"
#include "core/data/GDEDataExtensions.h"
#include "core/data/GDELevelDataData.h"
#include "core/data/Main.h"
#include "engine/ads/AdCard.h"
#include "playtest/Language.h"

namespace kerbside::playtest {
namespace {

/// Plays the shipped game with nothing but taps, drags and the test driver. It takes no bonus,
/// watches no video, and waits in the garage for fuel.
class Career : public testing::Test {
protected:
    // On a failure the state is dumped first, then the error is thrown again with the script line
    // in front, so the report shows which step broke.
    void Do(const std::string& line) {
        try {
            Language::Get().Execute(session, Line(line));
        } catch (const Failure& failure) {
            Language::Get().Dump();
            throw Failure(line + ": " + failure.what());
        }
    }

    bool Holds(const std::string& condition) {
        Line line(condition);
        return Language::Get().ReadCondition(session, line)();
    }

    /// Waits, and meanwhile sends away whatever interrupts.
    void Await(const std::string& condition) {
        // Interruptions are looked for before the condition, so a condition that already holds
        // behind a dialog does not end the wait. Each round deals with one of them at most.
        for (int second = 0; second < 30; ++second) {
            Do("wait 1");
            if (AdCard::Showing()) {
                Do("tap 640,360");
            } else if (Holds("text \"Are you enjoying\"")) {
                Do("tap \"Yes\"");
            } else if (Holds("text \"5 stars\"")) {
                Do("tap \"Never\"");
            } else if (Holds("text \"Daily bonus\"")) {
                Do("tap Panel/Close");
            } else if (Holds(condition)) {
                return;
            }
        }
        // After 30 rounds this either finds the condition true at last or fails with the driver's
        // own message.
        Do("expect " + condition);
    }

    void BuyTheNextVehicleIfAffordable(int level) {
        const auto next =
            GDEDataExtensions::TryGetCustom<GDECarData>(fmt::format("car{}", vehicles + 1));
        // Stops when there is no further vehicle record or the price is out of reach; having
        // exactly the price is enough.
        if (!next || Main::Sington()->GetUserData()->money < next->money) return;
        Do("drag Cars/List -150 0");
        Do("wait 1");
        Do("tap CarOffer/Ways/Buy");
        // The count goes up here, so the wait is for the vehicle just bought: from 1 it becomes 2
        // and car2 is awaited.
        Do(fmt::format("until pref car{}_isunlcok 1", ++vehicles));
        boughtBefore.push_back(level);
        Await("text \"Play\"");
    }

    void WinAndGoOn() {
        Await("scene ingameDay");
        Do("drive");
        Do("expect field CarParkGameRule.iswin true");
        Await("text \"Next\"");
        Do("wait 1");
        Do("tap \"Next\"");
    }

    Session session;
    // Both how many vehicles are owned and the number of the newest, as they are bought in order
    // starting from car1.
    int vehicles = 1;
    std::vector<int> boughtBefore;  ///< A level for each vehicle bought on the way to it.
};

TEST_F(Career, LeadsFromAFirstStartToTheLastLevelAndPaysForTheGarage) {
    Do("start");
    Await("text \"Play\"");
    Do("tap Play");
    WinAndGoOn();

    const auto levels = GDEDataExtensions::GetDataList<GDELevelDataData>().size();
    for (int level = 2; level <= static_cast<int>(levels); ++level) {
        SCOPED_TRACE(level);
        Await("scene Garage");
        Do("wait 2");
        Await("text \"Play\"");
        BuyTheNextVehicleIfAffordable(level);
        if (level == 5) {
            EXPECT_GE(vehicles, 2);
        }
        // Waits for fuel only when it is below 70, and then until it has passed 99.
        if (Holds("pref UserData_gameOil < 70")) Do("until pref UserData_gameOil > 99 within 125");
        Do("tap Play");
        Do("wait 1");
        // The level buttons count from 0, so level 2 is Level_1.
        Do(fmt::format("tap Level_{}", level - 1));
        WinAndGoOn();
        Do(fmt::format("expect pref level{}_nowStars > 0", level));
        EXPECT_EQ(Main::Sington()->GetUserData()->nowcar.Get(), fmt::format("car{}", vehicles));
    }
    // After the last level the way leads to the cover, not back to the garage.
    Await("scene Cover");
    EXPECT_GE(vehicles, 4);
    fmt::print(
        "The career ends with {} vehicles and {} coins; they were bought before levels {}.\n",
        vehicles, Main::Sington()->GetUserData()->money.Get(), fmt::join(boughtBefore, ", "));
}

}  // namespace
}  // namespace kerbside::playtest
