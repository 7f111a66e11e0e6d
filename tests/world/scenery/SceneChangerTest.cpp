/*
 * Checks how the chosen scene reaches the materials, the sun and the horizon through SceneChanger.
 * The choice is stored in the user data before the environment is created, and one frame later its
 * effects are read from shared resources and scene objects. The other tests refresh or copy
 * materials directly, without a full environment.
 */
#include "core/data/GDESceneDataData.h"
#include "core/data/GDEUserDataData.h"
#include "core/data/Main.h"
#include "engine/content/Template.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "support/GameTest.h"
#include "world/scenery/SceneChanger.h"

namespace kerbside {
namespace {

using Environment = GameTest;

TEST_F(Environment, ThePlayersChoiceColoursTheGroundAndPicksTheHorizon) {
    Main::Sington()->GetUserData()->nowScene = "scene3";
    // The intensity of 9 is a starting value that the scene's own light value has to replace.
    const auto sun = Spawn("{name: Directional light, components: {Light: {intensity: 9}}}");
    const auto environment = Instantiate(Template("Scenery/Environment"));
    RunFrames();

    // Scene names count from 1 and the index from 0, so scene3 gives 2 and shows the horizon child
    // named 2.
    EXPECT_EQ(*SceneChanger::index, 2);
    EXPECT_EQ(Resources::Load<Material>("Scenery/Ground")->colour, Colour::Hex(0xE3B778));
    EXPECT_EQ(sun->GetComponent<Light>()->intensity,
              environment->GetComponent<SceneChanger>()->data->light.Get());
    EXPECT_TRUE(environment->FindChild("Horizon/2")->IsActive());
    EXPECT_FALSE(environment->FindChild("Horizon/0")->IsActive());
}

TEST_F(Environment, WithoutMaterialSetsTheRecordsTexturesAreUsed) {
    const auto changer =
        Spawn("components: {SceneChanger: {road: Scenery/Road}}")->GetComponent<SceneChanger>();
    // The record is changed after the spawn, so FreashScene has to be called again for the
    // material to take the new texture.
    changer->data->roadTexture = "Items/Coin";
    changer->FreashScene();
    EXPECT_EQ(changer->road->texture, Resources::Load<Texture>("Items/Coin"));
}

TEST_F(Environment, ListsOfUnequalLengthAreCopiedAsFarAsBothGo) {
    const auto painted = [](Colour colour) {
        auto material = std::make_shared<Material>();
        material->colour = colour;
        return material;
    };
    // Two cliffs meet one, so the first turns red and the second stays black. No trees meet one,
    // so nothing is copied there. The target can be const because its lists hold pointers and the
    // materials behind them are changed in place.
    const SceneMaterials target{.cliffs = {painted(colours::black), painted(colours::black)}};
    SceneMaterials::SetMainTexture(target,
                                   {.cliffs = {painted(colours::red)}, .trees = {painted({})}});
    EXPECT_EQ(target.cliffs[0]->colour, colours::red);
    EXPECT_EQ(target.cliffs[1]->colour, colours::black);
}

}  // namespace
}  // namespace kerbside
