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
    EveryBus() { Spawn("{components: {Collider: {size: [900, 2, 900], centre: [0, -1, 0]}}}"); }

    static std::string Key() { return "car" + std::to_string(GetParam()); }

    Ref<Car> Deliver(int upgrades) {
        Preferences::SetInt(Key() + "_nowLevel", upgrades);
        return Instantiate(Template("Bus/" + Key()))->GetComponent<Car>();
    }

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
    const auto tryOut = [&](int upgrades) {
        const Ref<Car> car = Deliver(upgrades);
        EXPECT_LE(car->topSpeed, 70);
        EXPECT_LE(car->maxSteerAngle, 60);
        Trial trial;
        Drive(1, 0);
        Run(4s);
        trial.distance = car->GetTransform().Position().z;
        Run(6s);
        EXPECT_NEAR(car->Speed(), car->topSpeed, 0.5f);
        Drive(1, 1);
        Run(4s);
        trial.cornering = car->Acceleration().x;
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
    Preferences::SetInt(Key() + "_Paint3_isunlcok", 1);
    Preferences::SetString(Key() + "_nowpaint", Key() + "_Paint3");
    const Ref<Car> car = Deliver(0);
    Run(1s);
    EXPECT_EQ(car->GetComponent<PartyBus>()->body->texture->Name(), "CarTex/" + Key() + "_Paint3");
    EXPECT_THAT(car->GetTransform().Position(), IsNear(Vec3(), 0.005f));
}

TEST_P(EveryBus, TheCabCameraSitsAtTheDriversEye) {
    const Ref<Car> car = Deliver(0);
    const auto rig = Instantiate(Template("Camera/FollowRig"))->GetComponent<SmoothFollow>();
    rig->target = car->GetTransform().Find("CameraTarget");
    rig->ChangeCameraByName("Camera3");
    Drive(1, 1);
    Run(3s);
    const Vec3 eye = car->GetTransform().Find("Body/Eye")->Position();
    EXPECT_THAT(Camera::Main()->GetTransform().Position(), IsNear(eye, 0.005f));
}

INSTANTIATE_TEST_SUITE_P(Garage, EveryBus, testing::Range(1, 9));

}  // namespace
}  // namespace kerbside
