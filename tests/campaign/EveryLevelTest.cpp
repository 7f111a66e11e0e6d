/*
 * Plays each level template with the vehicle templates found on disk and checks the win, the
 * goods, the fuel left and, for the starter, the time for the third star. Conditions are derived
 * from the level and vehicle numbers, so a failed run can be repeated exactly. A separate test
 * compares the routes of all levels.
 */
#include <filesystem>
#include <set>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/data/Main.h"
#include "engine/base/Launch.h"
#include "engine/base/Yaml.h"
#include "level/rule/CarParkGameRule.h"
#include "playtest/Language.h"

namespace kerbside::playtest {
namespace {

constexpr int starterVehicle = 1;

/// Levels and vehicles are numbered from 1 without a gap, so a new one is played here as soon as
/// its template exists.
int Count(const std::string& pattern) {
    int count = 0;
    while (std::filesystem::exists(Launch::ShippedAssets() /
                                   fmt::format(fmt::runtime(pattern), count + 1))) {
        ++count;
    }
    return count;
}

// Both counts are taken during static initialisation, because the list of test parameters is built
// from them before any test runs.
const int levelCount = Count("templates/Level/Level{}.yaml");
const int vehicleCount = Count("templates/Bus/car{}.yaml");

class EveryLevel : public testing::TestWithParam<int> {
protected:
    /// Environment, hour, upgrades and seed all turn with the level and the vehicle.
    void Win(int vehicle) {
        const int level = GetParam();
        // Level 3 with car2 gives turn 5: scene2, upgrade level 5, seed 5, and night, since 5 / 4
        // is 1, which is odd.
        const int turn = level + vehicle;
        // Day and night swap after every four turns while the scene changes on each turn, so each
        // scene comes up in both.
        const bool isDay = turn / 4 % 2 == 0;
        SCOPED_TRACE(fmt::format("car{} in scene{}, seed {}", vehicle, turn % 4 + 1, turn));

        Session session;
        const auto run = [&](const std::string& line) {
            Language::Get().Execute(session, Line(line));
        };
        run(fmt::format("seed {}", turn));
        run(fmt::format("pref UserData_nowlevel {}", level));
        run(fmt::format("pref UserData_nowcar \"car{}\"", vehicle));
        // The starter gets no upgrades, so its three stars have to be within reach without them.
        run(fmt::format("pref car{}_nowLevel {}", vehicle,
                        vehicle == starterVehicle ? 0 : turn % 6));
        run(fmt::format("pref UserData_nowScene \"scene{}\"", turn % 4 + 1));
        run(fmt::format("pref UserData_isDayTime {}", isDay));
        run(isDay ? "start ingameDay" : "start ingameNight");

        const auto player = Main::Sington()->GetUserData();
        run("drive");
        const CarParkGameRule& rule = *CarParkGameRule::single;
        // A failure here leaves only this call; the loop in the test still goes on to the next
        // vehicle.
        ASSERT_TRUE(rule.iswin) << rule.time << " s were left";
        EXPECT_EQ(rule.nowGoods, rule.totalGood);
        EXPECT_GE(player->gameOil, 0.3f * player->MaxOil);
        if (vehicle == starterVehicle) {
            EXPECT_GT(rule.time, Main::Sington()->GetNowLevelData(level)->g3st) << "no third star";
        }
    }
};

TEST_P(EveryLevel, IsWonWithEachVehicleAndGivesTheStarterThreeStars) {
#ifdef __SANITIZE_ADDRESS__
    // With the address sanitiser a level is played by one vehicle instead of all. With 8 vehicles,
    // level 1 takes car2 and level 8 takes car1.
    Win(GetParam() % vehicleCount + 1);
#else
    for (int vehicle = 1; vehicle <= vehicleCount; ++vehicle) Win(vehicle);
#endif
}

INSTANTIATE_TEST_SUITE_P(Story, EveryLevel, testing::Range(1, levelCount + 1),
                         testing::PrintToStringParamName());

TEST(Story, NoTwoLevelsShareARoad) {
    std::set<std::string> roads;
    for (int level = 1; level <= levelCount; ++level) {
        const Value file = yaml::Load(Launch::ShippedAssets() /
                                      fmt::format("templates/Level/Level{}.yaml", level));
        std::string road;
        for (const Value& tile : file["with"]["route"].Items()) {
            // Only the part before " as " counts, so renaming a tile does not make a new road.
            // Without " as " the find yields npos and the whole text is kept.
            road += tile.AsText().substr(0, tile.AsText().find(" as ")) + ",";
        }
        EXPECT_TRUE(roads.insert(road).second) << level;
    }
}

}  // namespace
}  // namespace kerbside::playtest
