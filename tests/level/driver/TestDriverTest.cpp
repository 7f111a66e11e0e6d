/*
 * Plays whole levels with the automatic driver and expects each to be won. The fixture writes a
 * level template from a route and a list of steps, chooses level and vehicle through the
 * preferences, loads the scene, and then alternates the driver's decisions with frames until the
 * level is over. A component on the vehicle meanwhile collects what it hits. The last test instead
 * removes the guide car early and asks only for a win.
 */
#include <fmt/core.h>

#include "engine/physics/Car.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/storage/Preferences.h"
#include "level/rule/CarParkGameRule.h"
#include "playtest/driver/TestDriver.h"
#include "support/GameTest.h"
#include "world/traffic/NPCCarGuider.h"

namespace kerbside {
namespace {

using playtest::TestDriver;

// Notes the path of everything the vehicle runs into, so that a failure names the obstacles.
class Scrapes : public Component {
public:
    std::vector<std::string> touched;

    void OnCollisionEnter(const Collision& collision) override {
        // The wheels and body may meet the ground; that is no scrape.
        if (LayerMask::Of({"Ground"}).Contains(collision.other.Layer())) return;
        touched.push_back(collision.other.Path());
    }
};

/// Each vehicle must win without touching anything.
class Driving : public GameTest, public testing::WithParamInterface<int> {
protected:
    void Win(const std::string& route, const std::string& steps, const std::string& extras = "") {
        // Doubled braces come out of the formatting as single ones, while the arguments are
        // inserted untouched and so use single braces. A comma follows the steps, so they must not
        // end in one; after the extras a trailing comma, or nothing at all, is still a valid YAML
        // list.
        WriteAsset("templates/Level/Level2.yaml", fmt::format(R"(
template: Level/Base
with:
  route: [{}]
  steps: [{{prefab: Steps/Start}}, {{prefab: Steps/PlacePlayer, place: Start/Player}},
          {}, {{prefab: Steps/Success}}, {}]
)",
                                                              route, steps, extras));
        // Level and vehicle are chosen before the scene loads; level 2 is the one whose template
        // was just written.
        Preferences::SetInt("IsInterstitialOpen", 0);
        Preferences::SetInt("UserData_nowlevel", 2);
        Preferences::SetFloat("level2_Time", 400);
        Preferences::SetString("UserData_nowcar", fmt::format("car{}", GetParam()));
        LoadScene("ingameDay");
        RunFrames();

        CarParkGameRule& rule = *CarParkGameRule::single;
        TypeRegistry::Global().Add<Scrapes>();
        const Ref<Scrapes> scrapes = rule.userCar->AddComponent<Scrapes>();
        TestDriver driver;
        // The loop has no limit of its own and relies on the level ending, won or lost.
        while (!TestDriver::IsLevelOver()) {
            driver.Drive();
            RunFrames();
        }
        const Vec3 end = rule.userCar->GetTransform().Position();
        EXPECT_TRUE(rule.iswin) << "at " << testing::PrintToString(end);
        EXPECT_THAT(scrapes->touched, testing::IsEmpty());
        // The level starts with 400 seconds, so 400 less what remains is the driving time. It goes
        // into the test report and is not judged.
        RecordProperty("seconds", static_cast<int>(400 - rule.time));
    }

    // Ends in a comma so that several cars can be joined with +.
    static std::string ParkedCar(const std::string& place, float right, float ahead) {
        return fmt::format("{{prefab: Roads/ParkedCar, place: {}, position: [{}, 0, {}]}},", place,
                           right, ahead);
    }
};

TEST_P(Driving, EveryKindOfTileBehindTheGuideCar) {
    Win("RoadWorks, Corner right, Narrow, Winding left, Roundabout, SBend, Bend left, Hill, "
        "Bridge, Corner right, Winding right, Crossing",
        R"({prefab: Steps/PlaceGuide, place: Start/Guide}, {prefab: Steps/StartGuide},
           {prefab: Steps/Checkpoint, place: 4}, {prefab: Steps/Checkpoint, place: 5},
           {prefab: Steps/Park, place: End/BayAhead})");
}

// The cars at the stop stand 12 m before and behind it, which leaves 24 m between their middles.
TEST_P(Driving, AKerbsideGapAndACarInTheLaneAndThenNoseIn) {
    Win("Straight stop, Avenue",
        "{prefab: Steps/Park, place: 1/Stop}, {prefab: Steps/Park, place: End/BayRight}",
        ParkedCar("1/Stop", 1, 12) + ParkedCar("1/Stop", 1, -12) + ParkedCar("2", 0, 0) +
            ParkedCar("End/BayRight", -4, 3) + ParkedCar("End/BayRight", 4, 3));
}

// Here the gap is tighter, with 22 m between the middles of the two cars.
TEST_P(Driving, ParallelParking) {
    Win("Straight", "{prefab: Steps/Park, place: End/BayParallel}",
        ParkedCar("End/BayParallel", 0, 11) + ParkedCar("End/BayParallel", 0, -11));
}

TEST_P(Driving, ReverseParking) {
    Win("Straight", "{prefab: Steps/Park, place: End/BayReverse}",
        ParkedCar("End/BayReverse", -4, 2) + ParkedCar("End/BayReverse", 4, 2));
}

// The range leaves out its end, so this runs car1 to car8.
INSTANTIATE_TEST_SUITE_P(Vehicles, Driving, testing::Range(1, 9));

using GuideCarGone = GameTest;

TEST_F(GuideCarGone, TheStepsThatPlaceAndStartItGoOnWithoutIt) {
    WriteAsset("templates/Level/Level2.yaml", R"(
template: Level/Base
with:
  route: [Straight, Avenue]
  steps: [{prefab: Steps/Start}, {prefab: Steps/PlacePlayer, place: Start/Player},
          {prefab: Steps/Checkpoint, place: 1@0.5}, {prefab: Steps/PlaceGuide, place: 2@0.2},
          {prefab: Steps/StartGuide}, {prefab: Steps/Park, place: End/BayAhead},
          {prefab: Steps/Success}]
)");
    Preferences::SetInt("IsInterstitialOpen", 0);
    Preferences::SetInt("UserData_nowlevel", 2);
    LoadScene("ingameDay");
    RunFrames();

    // As when it has left the player's zone and removed itself.
    CarParkGameRule& rule = *CarParkGameRule::single;
    // Gone before the checkpoint is reached, so both guide steps, which come after it, find no
    // car.
    DestroyNow(rule.NPCCar->GetObject());
    TestDriver driver;
    while (!TestDriver::IsLevelOver()) {
        driver.Drive();
        RunFrames();
    }
    EXPECT_TRUE(rule.iswin);
}

}  // namespace
}  // namespace kerbside
