/*
 * Checks how animals walk, flee, swim and fly, and how the groups that make them react to the van.
 * The fixture lays a ground whose top is at y = 0 and parks the van far off; ParkAt then brings it
 * near enough to wake a group. Animals are made by their group, so the tests take them from npcs
 * after the van has come.
 */
#include "engine/animation/Animator.h"
#include "support/GameTest.h"
#include "world/animals/AnimalAINpcWater.h"
#include "world/animals/MakePositions.h"

namespace kerbside {
namespace {

class Animals : public GameTest {
protected:
    Animals() {
        Spawn("{layer: Ground, components: {Collider: {size: [900, 2, 900], centre: [0, -1, 0]}}}");
        // At 300 m the van is out of reach of the groups at the origin, so nothing is made until a
        // test parks it closer.
        van = Spawn("{template: Bus/car1, position: [0, 0, -300]}")->GetTransform();
    }

    Ref<MakePositions> Group(const std::string& yaml) {
        return Spawn(yaml)->GetComponentInChildren<MakePositions>();
    }

    void ParkAt(float z) {
        van->SetPosition({0, 0, z});
        RunFrames(3);
    }

    // Measures in a straight line, so the result equals the speed only while the animal does not
    // turn or arrive.
    float DistanceInASecond(const AiBase& animal) {
        const Vec3 from = animal.GetTransform().Position();
        Run(1s);
        return Distance(from, animal.GetTransform().Position());
    }

    Ref<Transform> van;
};

TEST_F(Animals, ASheepWalksRunsAndFleesUntilItIsSafe) {
    const auto sheep = Spawn("template: Animals/Sheep")->GetComponent<AnimalAINpc>();
    // The goal is 90 m away, and the two measured seconds cover only about 4 m, so the sheep
    // cannot arrive during them.
    sheep->wantPositions = {Spawn("position: [90, 0, 0]")->GetTransform()};
    sheep->isStartAI = true;
    sheep->state = DinosaurStates::walk;
    EXPECT_NEAR(DistanceInASecond(*sheep), 1.05, 0.05);
    sheep->startWalk();
    EXPECT_NEAR(DistanceInASecond(*sheep), 3, 0.1);

    ParkAt(-7);
    EXPECT_NEAR(DistanceInASecond(*sheep), 3.9, 0.1);
    EXPECT_EQ(sheep->animation->State(), "Run");
    ASSERT_TRUE(RunUntil([&] { return !sheep->dangering; }));
    EXPECT_NEAR(Distance(sheep->GetTransform().Position(), van->Position()),
                sheep->securityDistance, 0.1);
    // With a single position there is nowhere to roam.
    EXPECT_EQ(sheep->state, DinosaurStates::idle);
}

TEST_F(Animals, AHerdIsMadeOnceAndGoesOnDecidingAfterItWasHidden) {
    const Ref<MakePositions> herd = Group("template: Animals/Groups/Cows");
    Run(1s);
    EXPECT_TRUE(herd->npcs.empty());

    ParkAt(-60);
    ASSERT_EQ(herd->npcs.size(), 3u);
    const Ref<AiBase> cow = herd->npcs[0]->GetComponent<AiBase>();
    EXPECT_GT(Distance(cow->GetTransform().Position(), herd->npcs[1]->GetTransform().Position()),
              3);

    ParkAt(-300);
    EXPECT_FALSE(cow->GetObject().IsActive());
    ParkAt(-60);
    // Coming near a second time must show the same three cows and not add three more.
    EXPECT_EQ(herd->npcs.size(), 3u);
    EXPECT_EQ(cow->state, DinosaurStates::walk);
    // If the cow's decisions had ended when it was hidden, it would keep walking and this wait
    // would run out.
    EXPECT_TRUE(RunUntil([&] { return cow->state != DinosaurStates::walk; }, 60s));
}

TEST_F(Animals, ADuckSwimsOnWaterAndFluttersOnLand) {
    const Ref<MakePositions> ducks = Group("template: Animals/Groups/DuckPond");
    ParkAt(-60);
    Run(600ms);
    const auto duck = ducks->npcs.at(0)->GetComponent<AnimalAINpcWater>();
    EXPECT_EQ(duck->animation->State(), "Swim");

    duck->GetTransform().SetPosition({30, 0, 0});
    duck->startWalk();
    Run(600ms);
    EXPECT_EQ(duck->animation->State(), "Flutter");
}

TEST_F(Animals, GullsWaitAloftForTheirOwnTriggersAndStayUp) {
    const Ref<MakePositions> gulls =
        Group("{template: Animals/Groups/Gulls, position: [0, 12, 0]}");
    RunFrames();
    const Ref<AiBase> gull = gulls->npcs.at(0)->GetComponent<AiBase>();
    // Being told to start is not enough for gulls, which must stay exactly where they are until
    // the van reaches their trigger.
    gulls->setStartAI(true);
    EXPECT_EQ(DistanceInASecond(*gull), 0);

    ParkAt(0);
    EXPECT_GT(DistanceInASecond(*gull), 1);
    Run(60s);
    for (const Ref<SceneObject>& each : gulls->npcs) {
        EXPECT_NEAR(each->GetTransform().Position().y, 12, 0.1);
    }
}

TEST_F(Animals, ASpawnerMakesDoWithShortLists) {
    // Each case overrides one field of the herd and gives the number of animals expected. An empty
    // list yields none, and asking for 99 yields 6.
    const std::pair<std::string, size_t> cases[] = {
        {"NPCS: []", 0},
        {"positions: []", 0},
        {"isFlyNpc: true", 0},
        {"npsNum: 99", 6},
    };
    for (const auto& [fields, made] : cases) {
        const Ref<MakePositions> group =
            Group("{template: Animals/Groups/Cows, components: {MakePositions: {" + fields + "}}}");
        group->setRandomDinosaur();
        EXPECT_EQ(group->npcs.size(), made) << fields;
    }
}

TEST_F(Animals, MarkersAreScatteredAndDroppedToTheGround) {
    const Ref<MakePositions> group = Group("{template: Animals/Groups/Cows, position: [20, 9, 0]}");
    // Clears the markers that came with the template, so that the six counted below are the new
    // ones.
    group->clearPositions();
    group->makePositions();
    group->setOnterrain();
    ASSERT_EQ(group->GetTransform().ChildCount(), 6);
    for (const Ref<Transform>& marker : group->positions) {
        // The group is at a height of 9, but its markers must end at 0.5, just above the ground.
        // The radius of 8 * 1.42, about 11.4, reaches the corners of a square that extends 8 to
        // each side.
        EXPECT_THAT(marker->Position(), IsNear(Vec3(20, 0.5f, 0), 8 * 1.42));
        EXPECT_NEAR(marker->Position().y, 0.5, 1e-3);
    }
}

}  // namespace
}  // namespace kerbside
