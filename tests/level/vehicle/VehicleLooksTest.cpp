/*
 * Checks vehicle templates and car records against the assets they depend on: wheels must sit at
 * the pivots in the model, and each car, paint and wheel must have its pictures. Nothing is
 * driven, and no frames are run.
 */
#include "core/data/GDECarData.h"
#include "core/data/GDEDataExtensions.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "support/GameTest.h"

namespace kerbside {
namespace {

using VehicleLooks = GameTest;

TEST_F(VehicleLooks, EveryTemplatePutsItsWheelsWhereItsModelHasThem) {
    for (const std::string name :
         {"car1", "car2", "car3", "car4", "car5", "car6", "car7", "car8", "Hatchback", "Saloon",
          "Estate", "Pickup", "Taxi", "PoliceCar"}) {
        const auto vehicle = Spawn("template: Vehicles/" + name);
        for (const std::string corner : {"FL", "FR", "RL", "RR"}) {
            const auto wheel = vehicle->GetTransform().Find("Wheels/" + corner);
            // The model holds a part named like each corner. The vehicle stands at the origin, so
            // the wheel's position in the world can be compared directly with the pivot of that
            // part.
            const auto model = wheel->GetComponent<MeshRenderer>()->GetModel();
            EXPECT_THAT(wheel->Position(), IsNear(model->Data().FindPart(corner)->pivot, 0.001f))
                << name << " " << corner;
        }
    }
}

TEST_F(VehicleLooks, EveryCarAndItemHasItsPictures) {
    const auto cars = GDEDataExtensions::GetDataList<GDECarData>();
    // Without this an empty list would pass, as the loop below would check nothing.
    ASSERT_GE(cars.size(), 8u);
    for (const auto& car : cars) {
        EXPECT_TRUE(Resources::Find<Sprite>("Icon/CarIcons/" + std::to_string(car->number)));
        for (const auto& paint : car->paint_list.Get()) {
            EXPECT_TRUE(Resources::Find<Texture>("CarTex/" + paint->resouce.Get()));
        }
        // A wheel needs an icon besides its texture, while a paint needs only the texture.
        for (const auto& wheel : car->wheel_list.Get()) {
            EXPECT_TRUE(Resources::Find<Texture>("CarTex/" + wheel->resouce.Get()));
            EXPECT_TRUE(Resources::Find<Sprite>("Icon/" + wheel->icon.Get()));
        }
    }
}

}  // namespace
}  // namespace kerbside
