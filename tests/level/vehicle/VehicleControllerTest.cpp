/*
 * Spawns vehicles with overridden fields and checks the log and the state that follow. Faulty
 * set-ups of the controller must either stop it or merely warn, and a redrawn skin must show on
 * every renderer it lists.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "level/vehicle/RandomSkin.h"
#include "level/vehicle/VehicleController.h"
#include "support/GameTest.h"

namespace kerbside {
namespace {

using SimpleVehicle = GameTest;

TEST_F(SimpleVehicle, SetUpErrorsStopItAndWarningsDoNot) {
    struct Case {
        std::string fields;
        bool runs;
        std::string message;
    };
    const Case cases[] = {
        {"NumWheels: 5", false, "lists fewer than 5 wheels."},
        {"EBrakeButtonName: Anchor", false, "e-brake button (Anchor) is not a valid button name."},
        {"NumWheels: 1, Wheels: [{}]", false, "wheel #0 does not have a wheel collider."},
        {"NumWheels: 2", true, "has a throttle axis but no wheels with torque."},
        {"SteeringAxisName: ''", true, "has wheels with steering angles but no steering axis."},
    };
    for (const auto& [fields, runs, message] : cases) {
        const auto van = Spawn("{template: Workshop/SimpleCar, components: {VehicleController: {" +
                               fields + "}}}");
        EXPECT_EQ(van->GetComponent<VehicleController>()->IsInitialized, runs) << fields;
        EXPECT_TRUE(Logged(message)) << message;
        // Lets the van live for a few frames, so that a controller which refused to start is also
        // seen to cause no trouble later.
        RunFrames(3);
    }
    // The vans share one log. Three cases must not run, so 3 means that each said so once, not
    // once a frame, and that the two warnings did not say it.
    EXPECT_EQ(CountLogged("This class will not run."), 3);
}

using Skins = GameTest;

TEST_F(Skins, EveryDrawReachesEveryRenderer) {
    const auto van = Spawn(R"(
        template: Vehicles/car1
        components:
          RandomSkin: {sourceMaterial: Vehicles/car1_Body, targetRendererList: [Body, Body/Door]})");
    RunFrames();
    const auto skin = van->GetComponent<RandomSkin>();
    // A list of one material makes the random draw certain. The second round matters most: by then
    // the renderers wear the first draw and no longer the source material, and must still be found
    // and changed.
    for (const char* name : {"Vehicles/car2_Body", "Vehicles/car3_Body"}) {
        skin->targetMaterialList = {Resources::Load<Material>(name)};
        skin->RandomSkip();
        for (const Ref<Renderer>& renderer : skin->targetRendererList) {
            EXPECT_THAT(renderer->SharedMaterials(),
                        testing::Contains(skin->targetMaterialList[0]));
        }
    }
}

}  // namespace
}  // namespace kerbside
