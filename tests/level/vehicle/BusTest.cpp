/*
 * Drives each of the eight buses over flat ground and measures pull, cornering, steering and
 * camera position. Upgrades and paint are stored as preferences before a bus is made from its
 * template, and driving goes through the virtual input axes. Most limits are ratios or tolerances,
 * so a bus may be tuned within them without breaking a test.
 */
#include <cstdio>
#include <map>

#include "engine/base/Time.h"
#include "engine/content/Template.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Body.h"
#include "engine/physics/Car.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "level/camera/SmoothFollow.h"
#include "level/vehicle/PartyBus.h"
#include "support/GameTest.h"

namespace kerbside {
namespace {

class EveryBus : public GameTest, public testing::WithParamInterface<int> {
protected:
    // The box is 2 high and centred 1 below the origin, so its top lies at height 0, where the
    // buses are put.
    EveryBus() { Spawn("{components: {Collider: {size: [900, 2, 900], centre: [0, -1, 0]}}}"); }

    static std::string Key() { return "car" + std::to_string(GetParam()); }

    // The level is stored before the bus is made, so that it is there when the bus sets itself up.
    Ref<Car> Deliver(int upgrades) {
        Preferences::SetInt(Key() + "_nowLevel", upgrades);
        return Instantiate(Template("Bus/" + Key()))->GetComponent<Car>();
    }

    // Both axes keep their values until the next call, so every Run in between goes on with them.
    static void Drive(float throttle, float steering) {
        VirtualInput::Of(Registry::Driving).SetAxis("Vertical", throttle);
        VirtualInput::Of(Registry::Driving).SetAxis("Horizontal", steering);
    }
};

TEST_P(EveryBus, UpgradesMakeItPullHarderAndCornerTighter) {
    struct Trial {
        float distance = 0;
        float cornering = 0;
    };
    // Each trial uses a new bus that starts at the origin heading along z, so z after four seconds
    // is the distance covered. The bus is destroyed at the end, as the next one starts from the
    // same spot and obeys the same input.
    const auto tryOut = [&](int upgrades) {
        const Ref<Car> car = Deliver(upgrades);
        EXPECT_LE(car->topSpeed, 70);
        EXPECT_LE(car->maxSteerAngle, 60);
        Trial trial;
        Drive(1, 0);
        Run(4s);
        trial.distance = car->GetTransform().Position().z;
        Run(6s);
        // Ten seconds at full throttle must be enough to reach the top speed.
        EXPECT_NEAR(car->Speed(), car->topSpeed, 0.5f);
        Drive(1, 1);
        Run(4s);
        trial.cornering = car->Acceleration().x;
        // Tilting by less than 5 degrees at full lock shows that the bus does not tip over.
        EXPECT_LT(Angle(car->GetTransform().Up(), axis::up), 5);
        DestroyNow(car->GetObject());
        return trial;
    };
    const Trial stock = tryOut(0);
    const Trial tuned = tryOut(5);
    EXPECT_GT(tuned.distance, stock.distance * 1.12f);
    EXPECT_GT(tuned.cornering, stock.cornering * 1.12f);
}

TEST_P(EveryBus, WearsItsRecordsPaintAndStandsAsItWasDrawn) {
    // The paint is both unlocked and chosen, before the bus is made.
    Preferences::SetInt(Key() + "_Paint3_isunlcok", 1);
    Preferences::SetString(Key() + "_nowpaint", Key() + "_Paint3");
    const Ref<Car> car = Deliver(0);
    Run(1s);
    EXPECT_EQ(car->GetComponent<PartyBus>()->body->texture->Name(), "CarTex/" + Key() + "_Paint3");
    // With no input the bus must rest within 5 mm of where it was put, so its suspension settles
    // at the height the model was drawn for.
    EXPECT_THAT(car->GetTransform().Position(), IsNear(Vec3(), 0.005f));
}

TEST_P(EveryBus, TheCabCameraSitsAtTheDriversEye) {
    const Ref<Car> car = Deliver(0);
    const auto rig = Instantiate(Template("Camera/FollowRig"))->GetComponent<SmoothFollow>();
    rig->target = car->GetTransform().Find("CameraTarget");
    rig->ChangeCameraByName("Camera3");
    // Full throttle and full lock bring out any lag: at 10 m/s, trailing by a hundredth of a
    // second would already put the camera 10 cm off.
    Drive(1, 1);
    Run(3s);
    const Vec3 eye = car->GetTransform().Find("Body/Eye")->Position();
    EXPECT_THAT(Camera::Main()->GetTransform().Position(), IsNear(eye, 0.005f));
}

TEST_P(EveryBus, LetsGoOfTheSteeringQuicklyAndATapTurnsItALittle) {
    const Ref<Car> car = Deliver(0);
    const auto forward = [&] { return car->GetTransform().Forward(); };

    // A tap as a newcomer gives one at a town's pace, then coasting.
    Drive(1, 0);
    ASSERT_TRUE(RunUntil([&] { return car->Speed() >= 30; }));
    const Vec3 before = forward();
    Drive(0, 1);
    Run(200ms);
    Drive(0, 0);
    Run(1s);
    // Taken after the second of coasting, so it includes the turning that goes on while the wheels
    // straighten.
    const float tap = Angle(forward(), before);

    // From full lock, until the wheels point straight again.
    Drive(0, 1);
    Run(1s);
    Drive(0, 0);
    const double letGo = Time::Now();
    // Gives up after a second, and asserts because the time measured below would mean nothing if
    // the wheels never came straight.
    ASSERT_TRUE(RunUntil([&] { return car->SteerAngle() == 0; }, 1s));
    const auto recentring = static_cast<float>(Time::Now() - letGo);

    // Dividing by 3.6 turns km/h into m/s, so 15 becomes about 4.17. No frame runs before the
    // limit is read, so the bus has no time to slow down.
    const auto lockAt = [&](float kmh) {
        car->GetBody().SetVelocity(forward() * kmh / 3.6f);
        return car->SteerLimit();
    };
    const float slowLock = lockAt(15);
    const float fastLock = lockAt(50);
    // Prints the figures for every bus, though only two have known values to compare with.
    std::printf("%s: tap %.2f deg, recentring %.3f s, lock %.1f deg at 15 km/h, %.1f at 50\n",
                Key().c_str(), tap, recentring, slowLock, fastLock);
    EXPECT_LT(recentring, 0.15f) << Key();

    // The van and the coach as players found them within reason.
    struct Feel {
        float tap, slowLock, fastLock;
    };
    const std::map<std::string, Feel> known{{"car1", {5.26f, 38, 6.6f}},
                                            {"car6", {4.2f, 46, 13.2f}}};
    if (const auto feel = known.find(Key()); feel != known.end()) {
        // Within a tenth either way: for car1 a tap may turn the bus by about 4.73 to 5.79
        // degrees.
        EXPECT_NEAR(tap, feel->second.tap, 0.1f * feel->second.tap);
        EXPECT_NEAR(slowLock, feel->second.slowLock, 0.1f * feel->second.slowLock);
        EXPECT_NEAR(fastLock, feel->second.fastLock, 0.1f * feel->second.fastLock);
    }
}

// The end of the range is left out, so this gives 1 to 8.
INSTANTIATE_TEST_SUITE_P(Garage, EveryBus, testing::Range(1, 9));

}  // namespace
}  // namespace kerbside
