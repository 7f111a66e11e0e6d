/*
 * Starts the first level with one shipped asset emptied, cut in half or replaced by noise, for
 * each pairing of the two tables below. Every case must log the path of the damaged file. Then
 * stopsTheLevel decides: either the level is left within 5 seconds, its clock standing still
 * meanwhile, or it runs with the player's car in place.
 */
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/content/Scenes.h"
#include "engine/ui/Text.h"
#include "level/rule/CarParkGameRule.h"
#include "support/GameTest.h"

namespace kerbside {
namespace {

struct Kind {
    const char* name;
    const char* path;
    bool stopsTheLevel;
};

struct Damage {
    const char* name;
    std::string (*Apply)(const std::string& bytes);
};

const Kind kinds[] = {
    {"Font", "fonts/Main.ttf", false},
    {"Picture", "art/Kit/Badge.png", true},
    {"SpriteSettings", "art/Kit/Badge.sprite", true},
    {"VehicleTemplate", "templates/Bus/car1.yaml", true},
    {"LevelScene", "scenes/ingameDay.yaml", true},
    {"GameData", "data/gde_data.json", true},
    {"Model", "models/Vehicles/car1.model", true},
    {"Sound", "audio/Click.wav", false},
};

const Damage damages[] = {
    {"Empty", [](const std::string&) { return std::string(); }},
    {"Truncated", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
    {"RandomBytes",
     [](const std::string& bytes) {
         // At least 64 bytes, so that even a very short file is replaced by some noise.
         std::string noise(std::max<size_t>(bytes.size(), 64), '\0');
         // A fixed seed gives the same noise in each run, so a failure can be repeated. The
         // unsigned product wraps by definition, and the shift skips the low bits, which repeat
         // soonest in such a generator.
         uint32_t state = 12345;
         for (char& byte : noise)
             byte = static_cast<char>((state = state * 1103515245 + 12345) >> 16);
         return noise;
     }},
};

/// The first level, with one asset damaged.
class DamagedAssets : public GameTest,
                      public testing::WithParamInterface<std::tuple<Kind, Damage>> {};

TEST_P(DamagedAssets, SayWhichFileAndNeverStartALevelWithoutItsVehicle) {
    const auto& [kind, damage] = GetParam();
    // Read from the shipped assets, so damage from another case cannot be taken for the original.
    const auto original = files::Read(Launch::ShippedAssets() / kind.path);
    ASSERT_TRUE(original) << kind.path;
    WriteAsset(kind.path, damage.Apply(*original));
    Restart();
    // As at launch, and before any text is laid out.
    Text::PrepareFont();
    LoadScene("ingameDay");
    Run(1s);

    const std::string damaged = (home.Path() / "assets" / kind.path).string();
    EXPECT_TRUE(Logged(damaged)) << "no message names " << damaged;
    TakeFaults();

    const Ref<CarParkGameRule> rule = CarParkGameRule::single;
    if (kind.stopsTheLevel) {
        // The rule may be missing altogether if the scene did not get that far.
        if (rule) {
            const float timeLeft = rule->time;
            RunFrames(10);
            EXPECT_EQ(rule->time, timeLeft) << "its clock runs";
        }
        EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() != "ingameDay"; }, 5s))
            << "the level goes on";
    } else {
        ASSERT_TRUE(rule);
        EXPECT_TRUE(rule->userCar);
    }
    TakeFaults();
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedAssets,
                         testing::Combine(testing::ValuesIn(kinds), testing::ValuesIn(damages)),
                         [](const auto& info) {
                             // Gives names such as FontEmpty. GoogleTest takes letters, digits and
                             // underscores here, so the names in both tables must have no spaces.
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace kerbside
