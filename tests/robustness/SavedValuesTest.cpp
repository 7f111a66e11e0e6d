#include <limits>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "core/data/Main.h"
#include "engine/ads/AdCard.h"
#include "engine/storage/Preferences.h"
#include "level/rule/CarParkGameRule.h"
#include "playtest/Language.h"

namespace kerbside::playtest {
namespace {

using Kind = Preferences::Kind;

struct StoredKey {
    const char* key;
    Kind kind;  ///< As the game writes it.
};

void PrintTo(const StoredKey& stored, std::ostream* out) {
    *out << '"' << stored.key << '"';
}

/// Every key that the game wrote in long random sessions, with one of each family of keys that
/// differ only in the number of a level or a vehicle.
constexpr StoredKey storedKeys[] = {
    {"Audio_EffectsVolume", Kind::Float},
    {"Audio_MusicVolume", Kind::Float},
    {"car1_isunlcok", Kind::Int},
    {"car1_nowLevel", Kind::Int},
    {"car1_nowpaint", Kind::String},
    {"car1_nowwheel", Kind::String},
    {"car1_Paint2_isunlcok", Kind::Int},
    {"car1_temppaint", Kind::String},
    {"car1_tempwheel", Kind::String},
    {"car1_Wheel2_isunlcok", Kind::Int},
    {"car2_isunlcok", Kind::Int},
    {"CtrlType", Kind::Int},
    {"DailyBonusAdvancedDay", Kind::Int},
    {"DayNumber", Kind::Int},
    {"DoubleGates_tap times {0}", Kind::Int},
    {"exit page close tap times {0}", Kind::Int},
    {"exit page display times {0}", Kind::Int},
    {"exit page exit tap times {0}", Kind::Int},
    {"FirstFree", Kind::Int},
    {"FreeCoinsCanWatch", Kind::Int},
    {"FreeCoinsCanWatchTimes", Kind::Int},
    {"FreeCoinsLastReTime", Kind::String},
    {"FreeModeIsUnLock", Kind::Int},
    {"fristStart_Oil", Kind::Int},
    {"FristTime", Kind::Int},
    {"FristTime_Set", Kind::Int},
    {"HasGotADsReward", Kind::Int},
    {"HasGotReward", Kind::Int},
    {"hasStartUpBefore", Kind::Int},
    {"HaveEnteredFreeMode", Kind::Int},
    {"IsFirstEnter_TodayData", Kind::Int},
    {"IsFreeMode", Kind::Int},
    {"lastRemainTime_Oil", Kind::String},
    {"level1_isunlcok", Kind::Int},
    {"level1_nowStars", Kind::Int},
    {"level2_isunlcok", Kind::Int},
    {"MobileScreenshotBrowerButton_ElementCount", Kind::Int},
    {"NowDay", Kind::Int},
    {"OpenLight", Kind::Int},
    {"Rateme_nowLevel", Kind::String},
    {"Rateme_nowShowRateme", Kind::Int},
    {"Rateme_preLevel", Kind::String},
    {"scene1_isunlcok", Kind::Int},
    {"scene2_isunlcok", Kind::Int},
    {"splashscreen display times {0}", Kind::Int},
    {"Star_num", Kind::Int},
    {"UserData_gameOil", Kind::Float},
    {"UserData_isDayTime", Kind::Int},
    {"UserData_money", Kind::Int},
    {"UserData_nowcar", Kind::String},
    {"UserData_nowlevel", Kind::Int},
    {"UserData_nowScene", Kind::String},
};

/// A player who has won the first level and come back, so that the way to a level leads through the
/// garage and the level panel.
void StorePlayedSave() {
    for (const auto& [key, value] : {std::pair{"FristTime", 1},
                                     {"FristTime_Set", 1},
                                     {"hasStartUpBefore", 1},
                                     {"level1_nowStars", 3},
                                     {"level2_isunlcok", 1},
                                     {"UserData_nowlevel", 2},
                                     {"UserData_money", 500}}) {
        Preferences::SetInt(key, value);
    }
}

/// A value of another type, a negative, a huge and an unknown one for each kind.
void StoreBadValue(const StoredKey& stored, int which) {
    const std::string key = stored.key;
    const std::string vast(100'000, '9');
    switch (stored.kind) {
        case Kind::Int: {
            const int values[] = {0, -1, std::numeric_limits<int>::max(), 424242};
            if (which == 0) return Preferences::SetString(key, "ten");
            return Preferences::SetInt(key, values[which]);
        }
        case Kind::Float: {
            const float values[] = {0, -1e6f, std::numeric_limits<float>::max(),
                                    std::numeric_limits<float>::quiet_NaN()};
            if (which == 0) return Preferences::SetString(key, "ten");
            return Preferences::SetFloat(key, values[which]);
        }
        case Kind::String: {
            const std::string values[] = {"", "-1", vast, "../../nothing"};
            if (which == 0) return Preferences::SetInt(key, 7);
            return Preferences::SetString(key, values[which]);
        }
    }
}

constexpr const char* badValueNames[] = {"of another type", "negative", "huge", "unknown"};

/// Starts the game on a save with one bad value, finds a level with the buttons and drives in it.
class SavedValues : public testing::TestWithParam<StoredKey> {
protected:
    void Do(const std::string& line) { Language::Get().Execute(*session, Line(line)); }

    /// Whether that tap could be made.
    bool TryTap(const std::string& target) {
        try {
            Do("tap " + target);
            return true;
        } catch (const Failure&) {
            return false;
        }
    }

    void PlayALittle() {
        Do("start");
        for (int step = 0; step < 40 && !CarParkGameRule::single; ++step) {
            Do("wait 1");
            if (AdCard::Showing()) {
                Do("tap 640,360");
            } else {
                // The level panel, the garage and title, the help, and whatever stands in front.
                for (const char* target :
                     {"Level_0", "PreviousPage", "Play", "Next", "Panel/Close", "\"Never\""}) {
                    if (TryTap(target)) break;
                }
            }
        }
        ASSERT_TRUE(CarParkGameRule::single) << "no level was reached";
        Do("drive 15");
        EXPECT_GE(Main::Sington()->GetUserData()->money, 0);
        session->Finish();
    }

    std::optional<Session> session;
};

TEST_P(SavedValues, StillGiveAGameThatStartsAndCanBePlayed) {
    for (int which = 0; which < 4; ++which) {
        SCOPED_TRACE(badValueNames[which]);
        session.emplace();
        StorePlayedSave();
        StoreBadValue(GetParam(), which);
        Preferences::Commit();
        PlayALittle();
    }
}

std::string NameOf(const testing::TestParamInfo<StoredKey>& info) {
    std::string name = info.param.key;
    for (char& letter : name) {
        if (!std::isalnum(static_cast<unsigned char>(letter))) letter = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKey, SavedValues, testing::ValuesIn(storedKeys), NameOf);

}  // namespace
}  // namespace kerbside::playtest
