/*
 * Moves, hides and retags blocks around a vehicle standing at the origin, and asks after each
 * change whether it still fits there. Every question begins a new plan over the same survey, so an
 * answer left over from an earlier plan would show up as a failure.
 */
#include "engine/physics/PhysicsTest.h"
#include "engine/scene/Project.h"
#include "playtest/driver/ObstacleMap.h"
#include "playtest/driver/Survey.h"

namespace kerbside {
namespace {

using playtest::Footprint;
using playtest::GroundPose;

/// The driver remembers what it has seen of the ground between plans, and must notice what changed.
class Survey : public PhysicsTest {
protected:
    Survey() { LayGround(); }

    bool FitsInANewPlan() {
        obstacles.BeginPlan();
        return obstacles.Fits(car, here, 0);
    }

    const Footprint car{.front = 3.5f, .back = 1, .halfWidth = 0.9f, .turningRadius = 5};
    const GroundPose here{{0, 0}, 0};
    playtest::Survey survey;
    // Refers to the survey, so it has to come after it.
    playtest::ObstacleMap obstacles{survey};
};

TEST_F(Survey, APlanSeesWhatWasPutMovedOrHiddenSinceTheLast) {
    EXPECT_TRUE(FitsInANewPlan());
    // Across the vehicle's nose.
    const Ref<SceneObject> crate = Block({0, 0.5f, 3.5f}, Vec3(1));
    EXPECT_FALSE(FitsInANewPlan());
    // Asked again with nothing changed: what is remembered must give the same answer as the first
    // look.
    EXPECT_FALSE(FitsInANewPlan());

    crate->GetTransform().SetPosition({0, 0.5f, 8});
    EXPECT_TRUE(FitsInANewPlan());
    // The metre-wide crate now spans x from 0.1 to 1.1, which cuts into the vehicle's half width
    // of 0.9.
    crate->GetTransform().SetPosition({0.6f, 0.5f, 0});
    EXPECT_FALSE(FitsInANewPlan());

    crate->SetActive(false);
    EXPECT_TRUE(FitsInANewPlan());
    crate->SetActive(true);
    EXPECT_FALSE(FitsInANewPlan());
    // The vehicle's own parts are not in its way.
    crate->SetTag("Player");
    EXPECT_TRUE(FitsInANewPlan());
}

TEST_F(Survey, ACrownOverheadIsNoObstacleButATrunkIs) {
    // Four metres tall and centred 4 m up, the crown ends 2 m above the ground, while the trunk
    // below stands on it.
    const Ref<SceneObject> crown = Block({0, 4, 2}, Vec3(4));
    crown->SetLayer(Project::Current().LayerIndex("Foliage"));
    EXPECT_TRUE(FitsInANewPlan());
    const Ref<SceneObject> trunk = Block({0, 1, 3.5f}, {0.6f, 2, 0.6f});
    trunk->SetLayer(Project::Current().LayerIndex("Prop"));
    EXPECT_FALSE(FitsInANewPlan());
}

TEST_F(Survey, AThingOnABodyIsLookedAtAfreshInEveryPlan) {
    const Ref<SceneObject> crate = Block({0, 0.5f, 3.5f}, Vec3(1));
    crate->AddComponent<Body>();
    RunFrames(30);
    EXPECT_FALSE(FitsInANewPlan());
    // Physics carries the crate off here; no one sets its position, unlike in the first test.
    crate->GetComponent<Body>()->SetVelocity({10, 0, 0});
    RunFrames(30);
    EXPECT_TRUE(FitsInANewPlan());
}

}  // namespace
}  // namespace kerbside
