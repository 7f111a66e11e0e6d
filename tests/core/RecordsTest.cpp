/*
 * Checks the records read from the game's data file and the preferences laid over them. A field
 * that is changed is saved under the record's key and the field's name, and a later run reads it
 * in place of the shipped value, provided it fits. The tests cover the shipped data itself, what
 * gets saved, which saved values are refused or clamped, and what a missing or broken record
 * yields. Restart shows what outlives a run.
 */
#include <filesystem>
#include <functional>
#include <limits>

#include <fmt/core.h>

#include "core/data/GDECarData.h"
#include "core/data/GDEDataExtensions.h"
#include "core/data/GDEItemData.h"
#include "core/data/GDESceneDataData.h"
#include "core/data/Main.h"
#include "engine/base/Launch.h"
#include "engine/storage/Preferences.h"
#include "support/GameTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Data = GDEDataExtensions;

class Records : public GameTest {
protected:
    static auto Player() { return Main::Sington()->GetUserData(); }
    static auto Car(const std::string& key) { return Data::TryGetCustom<GDECarData>(key); }
    // Taken from the data, so the tests on the last level still hold when levels are added.
    static int LevelCount() {
        return static_cast<int>(Data::GetDataList<GDELevelDataData>().size());
    }
};

TEST_F(Records, TheShippedFileHoldsEveryRecordAndNoDanglingKey) {
    // A level or a vehicle may be added after the last, but the game keeps its forty and eight.
    const auto levels = Data::GetKeysList<GDELevelDataData>();
    EXPECT_GE(levels.size(), 40u);
    for (size_t number = 1; number <= levels.size(); ++number) {
        // The order matters too: the key at index 0 must be level1, with no gap after it.
        EXPECT_EQ(levels[number - 1], fmt::format("level{}", number));
        EXPECT_TRUE(std::filesystem::exists(Launch::ShippedAssets() /
                                            fmt::format("templates/Level/Level{}.yaml", number)))
            << number;
    }
    EXPECT_EQ(Data::GetDataList<GDEUnlockTypeData>().size(), 3u);
    EXPECT_THAT(Data::GetKeysList<GDESceneDataData>(),
                ElementsAre("scene1", "scene2", "scene3", "scene4"));

    // Each vehicle has five paints, five wheels and five boards.
    const auto cars = Data::GetDataList<GDECarData>();
    EXPECT_GE(cars.size(), 8u);
    // Five each of paints, wheels and boards make 15 items a vehicle, 120 for eight vehicles.
    EXPECT_EQ(Data::GetDataList<GDEItemData>().size(), 15 * cars.size());
    for (const auto& car : cars) {
        EXPECT_FALSE(Data::IsNullOrEmpty(car->UnlockType())) << car->Key();
        // A vehicle starts out with the first paint of its own list, and its fifth wheel stands at
        // index 4.
        EXPECT_EQ(Data::GetElementIndex(car->paint_list.Get(), car->nowpaint.Get()), 0);
        EXPECT_EQ(Data::GetElementIndex(car->wheel_list.Get(), car->Key() + "_Wheel5"), 4);
    }
    EXPECT_FALSE(Logged("is null"));
}

TEST_F(Records, OnlyChangesAreSavedAndTheyOutliveTheRun) {
    // Writing back the value a field already has must leave no key behind.
    Player()->money = Player()->money.Get();
    EXPECT_FALSE(Preferences::Has("UserData_money"));

    // Adding 5 to one below the largest int would overflow; the sum is expected to stop at the
    // largest int.
    Player()->money = std::numeric_limits<int>::max() - 1;
    Player()->money += 5;
    Player()->isDayTime = false;
    // This handle is fetched before the change and must still show the old paint afterwards, as
    // changes made through another handle do not reach it.
    const auto before = Car("car2");
    Car("car2")->nowpaint = Data::TryGetCustom<GDEItemData>("car2_Paint3");
    // An emptied reference is a change like any other: after the restart it must still be empty,
    // not back at the shipped wheel.
    Car("car2")->nowwheel = nullptr;
    EXPECT_EQ(before->nowpaint->Key(), "car2_Paint1");
    Restart();

    EXPECT_EQ(Player()->money, std::numeric_limits<int>::max());
    // The fallback is 1, so a 0 can only come from a stored value.
    EXPECT_EQ(Preferences::GetInt("UserData_isDayTime", 1), 0);
    EXPECT_EQ(Car("car2")->nowpaint->Key(), "car2_Paint3");
    EXPECT_TRUE(Data::IsNullOrEmpty(Car("car2")->nowwheel.Get()));
}

TEST_F(Records, ASavedNameCountsOnlyWhenTheGameHasWhatItNames) {
    const auto item = [] { return Data::TryGetCustom<GDEItemData>("car2_Paint1"); };
    const auto scene = [] { return Data::TryGetCustom<GDESceneDataData>("scene2"); };
    // Each reader fetches its record anew, because a record in hand would not show a preference
    // stored later.
    const std::tuple<const char*, const char*, std::function<std::string()>> names[] = {
        {"car2_Paint1_resouce", "car2_Paint3", [&] { return item()->resouce.Get(); }},
        {"car2_Paint1_icon", "Town", [&] { return item()->icon.Get(); }},
        {"scene2_viewImage", "Alpine", [&] { return scene()->viewImage.Get(); }},
        {"scene2_roadTexture", "Street/Road", [&] { return scene()->roadTexture.Get(); }},
        {"car2_toshow", "car3", [] { return Car("car2")->toshow.Get(); }},
    };
    for (const auto& [key, present, read] : names) {
        // Read before anything is stored. A name that leads nowhere must give this value again,
        // while one that exists must replace it.
        const std::string shipped = read();
        Preferences::SetString(key, "../../nothing");
        EXPECT_EQ(read(), shipped) << key;
        Preferences::SetString(key, present);
        EXPECT_EQ(read(), present) << key;
    }
}

TEST_F(Records, ASavedNumberOfEitherKindReplacesTheFieldWithinItsRange) {
    const auto level = [] { return Main::Sington()->GetNowLevelData(3); };
    // Each row holds the key, the stored number, a reader and the expected result. Upgrade levels
    // are held within 0 to 5, so 9 becomes 5 and -4 becomes 0; stars stop at 3, and 3e9 stops at
    // the largest int.
    const std::tuple<const char*, float, std::function<float()>, float> numbers[] = {
        {"UserData_money", 3686, [] { return static_cast<float>(Player()->money); }, 3686},
        {"car1_handlAdd", 6, [] { return Car("car1")->handlAdd.Get(); }, 6},
        {"car1_nowLevel", 9, [] { return static_cast<float>(Car("car1")->nowLevel); }, 5},
        {"level3_nowStars", 7, [&] { return static_cast<float>(level()->nowStars); }, 3},
        {"car2_nowLevel", -4, [] { return static_cast<float>(Car("car2")->nowLevel); }, 0},
        {"UserData_nowlevel", 3e9f, [] { return static_cast<float>(Player()->nowlevel); },
         static_cast<float>(std::numeric_limits<int>::max())},
    };
    // Stored as reals, as another program might have left them.
    for (const auto& [key, stored, read, expected] : numbers) Preferences::SetFloat(key, stored);
    // NaN lies in no range, so the shipped amount must be used. Had it got through, the last
    // comparison would fail, as NaN does not equal even itself.
    Preferences::SetFloat("UserData_gameOil", std::numeric_limits<float>::quiet_NaN());
    const float shippedOil = Data::TryGetCustom<GDEUserDataData>("UserData")->gameOil;
    RunFrames();
    Restart();
    for (const auto& [key, stored, read, expected] : numbers) EXPECT_EQ(read(), expected) << key;
    EXPECT_EQ(Player()->gameOil, shippedOil);
}

TEST_F(Records, AKeyOfNoRecordOrOfAnotherSchemaFindsNothing) {
    EXPECT_FALSE(Car("car0"));
    // level1 does exist, but as a level, so asking for a car finds nothing.
    EXPECT_FALSE(Car("level1"));
    // A level out of range gives a record with an empty key, not null, so callers can still read
    // from it.
    EXPECT_EQ(Main::Sington()->GetNowLevelData(LevelCount() + 1)->Key(), "");
}

TEST_F(Records, ABrokenFileIsReportedOnceAndHoldsNothing) {
    // The unknown field is on the second line of the file, hence the 2 in the message. Two lookups
    // follow, but the fault must be reported once.
    WriteAsset("data/gde_data.json",
               "{\"_gdeSchema_Car\": {},\n\"car1\": {\"_gdeSchema\": \"Car\", \"mony\": 1}}");
    EXPECT_FALSE(Car("car1"));
    EXPECT_EQ(Player()->Key(), "");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("gde_data.json:2: Car has no field 'mony'")));
    EXPECT_EQ(CountLogged("Error initializing!"), 1);
}

TEST_F(Records, ALevelCanBeSkippedOnlyWhileTheNextExistsAndIsLocked) {
    const Ref<Main> hub = Main::Sington();
    Player()->nowlevel = 3;
    EXPECT_FALSE(hub->IsLastLevel());
    EXPECT_TRUE(hub->CanShowSkipLevelButton());
    hub->SetNextLevelUnlock();
    // Unlocking level 4 takes away the reason to skip level 3.
    EXPECT_EQ(Preferences::GetInt("level4_isunlcok"), 1);
    EXPECT_FALSE(hub->CanShowSkipLevelButton());

    Player()->nowlevel = LevelCount();
    hub->SetNextLevelUnlock();
    EXPECT_TRUE(hub->IsLastLevel());
    EXPECT_FALSE(hub->CanShowSkipLevelButton());
    // The two keys are the current level and the unlocked level 4. Unlocking past the last level
    // must therefore have stored nothing.
    EXPECT_EQ(Preferences::List().size(), 2u);
}

}  // namespace
}  // namespace kerbside
