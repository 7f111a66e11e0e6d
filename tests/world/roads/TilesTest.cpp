/*
 * Lays the road's tiles in both driving directions, once per environment, and surveys them with
 * rays for what a driver would meet. The fixture picks the environment and builds one long route,
 * which the parameterised tests then walk metre by metre or view through a camera. The kerb survey
 * is a free function so that the town plan can go through it as well. It returns the offending
 * places, so that a failure lists them.
 */
#include <fmt/format.h>

#include "core/data/GDEUserDataData.h"
#include "core/data/Main.h"
#include "engine/base/Strings.h"
#include "engine/content/Template.h"
#include "engine/physics/Physics.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "support/GameTest.h"
#include "world/roads/Map.h"
#include "world/roads/RoadLayout.h"
#include "world/roads/RoadMapCreator.h"
#include "world/roads/RoadMapLoader.h"

namespace kerbside {
namespace {

/// Looks outwards from the pavement, every metre along every kerb of the tiles, for what a vehicle
/// that left the road would meet first, and gives the places where that is the bounds.
std::vector<std::string> WhereTheBoundsComeFirst(const std::vector<Ref<Map>>& tiles) {
    Physics& physics = PerRun<Physics>();
    // The ray stops at the nearest of these layers, so a prop or building in front hides the
    // bounds and the place passes.
    const LayerMask marked = LayerMask::Of({"Prop", "Building", "Bounds"});
    const LayerMask bounds = LayerMask::Of({"Bounds"});
    std::vector<std::string> places;
    for (const Ref<Map>& tile : tiles) {
        const auto layout = tile->GetComponent<RoadLayout>();
        // A tile without a layout has no kerbs to follow.
        if (!layout) continue;
        const Transform& place = tile->GetTransform();
        for (const Polyline& kerb : layout->Lines(RoadLayout::Guide::Kerbs)) {
            for (float along = 0.5f; along < kerb.Length(); along += 1) {
                // The layout is in the tile's own space and a kerb's right-hand side faces away
                // from the road, so both point and direction are turned into world space.
                const Vec3 outward = place.DirectionToWorld(kerb.RightAt(along));
                const Vec3 pavement = place.PointToWorld(kerb.PointAt(along)) + outward * 0.5f;
                // The ray starts half a metre behind the kerb and 0.4 above it. Meeting nothing
                // within 12 is not counted as a fault.
                const auto hit = physics.CastRay(pavement + axis::up * 0.4f, outward, 12, marked);
                if (hit && bounds.Contains(hit->collider->Layer())) {
                    places.push_back(tile->Name() + " at " + testing::PrintToString(pavement));
                }
            }
        }
    }
    return places;
}

/// Every tile, driven in both directions, in one of the four environments.
class Tiles : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        const std::vector<std::string> environments{"Town", "Farmland", "Canyon", "Alpine"};
        // The order of the list gives the scene its number: Farmland is at index 1 and becomes
        // scene2. A new environment has to be added in the matching place.
        const auto number = std::ranges::find(environments, GetParam()) - environments.begin() + 1;
        Main::Sington()->GetUserData()->nowScene = fmt::format("scene{}", number);
        Instantiate(Template("Scenery/Environment"));

        std::vector<std::string> route;
        for (const Template& tile : Template("Roads/Road").Get<RoadMapLoader>()->maps) {
            const bool turns = tile.Get<Map>()->is90;
            const std::string name = RoadMapLoader::NameOf(tile);
            // A left turn is followed by a right turn of the same tile, which restores the
            // heading. The route therefore keeps moving on and does not close on itself. Straight
            // tiles are laid forwards and then reversed instead.
            route.push_back(name + (turns ? " left stop" : " stop"));
            route.push_back(name + (turns ? " right stop" : " reversed stop"));
        }
        road = Spawn(fmt::format(
                         "template: Roads/Road\ncomponents:\n  RoadMapCreator:\n    route: [{}]",
                         Join(route, ", ")))
                   ->GetComponent<RoadMapCreator>();
        Run(0.3s);
    }

    Ref<RoadMapCreator> road;
};

TEST_P(Tiles, TheLaneIsSolidAndClearAndThereIsNoWayOffTheRoadButThroughItsBounds) {
    Physics& physics = PerRun<Physics>();
    const Polyline lane = road->Lane();
    for (float along = 0.5f; along < lane.Length() - 1; along += 1) {
        const Vec3 point = lane.PointAt(along);
        SCOPED_TRACE(testing::PrintToString(point));
        // The ray runs from one above the lane to one below it, so it also finds ground that is
        // off by more than the tolerance, and the next check reports by how much.
        const auto ground =
            physics.CastRay(point + axis::up, -axis::up, 2, LayerMask::Of({"Ground"}));
        ASSERT_TRUE(ground);
        ASSERT_NEAR(ground->point.y, point.y, 0.08);

        const Vec3 eye = point + axis::up;
        // On either side buildings must keep 2.5 away from the lane and the bounds 5, yet the
        // bounds must be met within 130, or there would be a way out of the world.
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 outward = lane.RightAt(along) * side;
            ASSERT_FALSE(physics.CastRay(eye, outward, 2.5f, LayerMask::Of({"Building"})));
            ASSERT_FALSE(physics.CastRay(eye, outward, 5, LayerMask::Of({"Bounds"})));
            ASSERT_TRUE(physics.CastRay(eye, outward, 130, LayerMask::Of({"Bounds"})));
        }
    }
}

// Whoever leaves the road meets something solid, a wall or a parapet, before the bounds.
TEST_P(Tiles, TheBoundsLieBehindSomethingSolidAllAlongTheKerbs) {
    EXPECT_THAT(WhereTheBoundsComeFirst(road->loadmap), testing::IsEmpty());
}

TEST_P(Tiles, OnlyTheChosenEnvironmentIsPlanted) {
    for (const Ref<Map>& tile : road->loadmap) {
        int planted = 0;
        // Inactive objects are included, so plantings of another environment that are merely
        // hidden fail the test too.
        for (const auto& mesh : tile->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
            if (!mesh->GetObject().TemplateName().starts_with("Scenery/")) continue;
            EXPECT_THAT(mesh->GetModel()->Name(), testing::StartsWith("Scenery/" + GetParam()));
            ++planted;
        }
        // Without a minimum, a tile with nothing planted would pass the loop above.
        EXPECT_GT(planted, 40) << tile->Name();
    }
}

TEST_P(Tiles, TheViewStaysWithinItsBudgetOfTriangles) {
    Instantiate(Template("Lighting/Day"));
    Transform& camera = Spawn("components: {Camera: {}}")->GetTransform();
    // Every sixth tile is sampled, 1, 7, 13 and so on, from five metres above the lane a tenth of
    // the way in, looking along the road. The cost is read after the capture, as it describes that
    // picture.
    for (int tile = 1; tile < std::ssize(road->route); tile += 6) {
        const RoadMapCreator::Pose pose = road->Locate(fmt::format("{}@0.1", tile)).value();
        camera.SetPose(pose.position + axis::up * 5.0f, pose.rotation);
        RunFrames();
        PerRun<Display>().Capture();
        EXPECT_LT(PerRun<Display>().Cost().triangles, 60'000) << "tile " << tile;
    }
}

// The parameter itself names the test, so a failure shows its environment. It has to stay a valid
// identifier, without spaces.
INSTANTIATE_TEST_SUITE_P(, Tiles, testing::Values("Town", "Farmland", "Canyon", "Alpine"),
                         [](const auto& test) { return test.param; });

// In free mode's town too, where the quays leave the promenade open and the park has no bounds.
TEST_F(GameTest, TheTownsBoundsLieBehindSomethingSolidAllAlongTheKerbs) {
    const Ref<SceneObject> town = Spawn("template: Town/Plan");
    // The town is not a Tiles road, so it needs a short run of its own before the survey.
    Run(0.3s);
    EXPECT_THAT(WhereTheBoundsComeFirst(town->GetComponentsInChildren<Map>()), testing::IsEmpty());
}

}  // namespace
}  // namespace kerbside
