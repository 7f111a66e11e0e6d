/*
 * Checks passengers and the player on foot: walks along points, boarding, the dealing out of
 * passengers and places, and the player's own movement. The fixture lays a ground whose top is at
 * y = 0, and Point makes bare transforms as places to walk to. Walks report their end through a
 * callback, which may itself start the next walk. Where the code picks at random, the tests check
 * rules that hold for every pick or repeat the round.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/input/VirtualInput.h"
#include "level/mission/BusContainer.h"
#include "support/GameTest.h"
#include "world/people/DancePeople.h"
#include "world/people/NPCPersonControl.h"
#include "world/people/PeoplePositions.h"
#include "world/people/PeoplePrefabLoader.h"
#include "world/people/Player.h"

namespace kerbside {
namespace {

class People : public GameTest {
protected:
    People() {
        Spawn("{layer: Ground, components: {Collider: {size: [200, 2, 200], centre: [0, -1, 0]}}}");
    }

    static Ref<Transform> Point(Vec3 position) {
        Transform& point = CreateObject("Point")->GetTransform();
        point.SetPosition(position);
        return point;
    }

    Ref<NPCPersonControl> Walker() {
        return Spawn("template: People/Passengers/Commuter")->GetComponent<NPCPersonControl>();
    }
};

TEST_F(People, AWalkPassesEachPointAndItsEndMayBeginAnother) {
    const Ref<NPCPersonControl> walker = Walker();
    const Transform& place = walker->GetTransform();
    std::vector<Vec3> arrivals;
    // The second point is 1 above the ground, yet the walker is expected at height 0 and upright,
    // so only the level distance may count. The callback starts another walk before it notes its
    // position, and the ending walk must not cancel the new one.
    walker->WalkToTarget({Point({0, 0, 4}), Point({4, 1, 4})}, {}, [&] {
        walker->WalkToTarget({Point({4, 0, 0})}, {}, [&] { arrivals.push_back(place.Position()); });
        arrivals.push_back(place.Position());
    });
    Run(1s);
    EXPECT_THAT(place.Position(), IsNear(Vec3(0, 0, walker->moveSpeed), 0.05));
    EXPECT_EQ(walker->animator->State(), "IdleWalk");

    Run(10s);
    // An arrival counts from about half a metre away, hence the tolerance of 0.51.
    EXPECT_THAT(arrivals,
                testing::ElementsAre(IsNear(Vec3(4, 0, 4), 0.51), IsNear(Vec3(4, 0, 0), 0.51)));
    EXPECT_EQ(walker->state, NPCPersonControl::NPCPersonState::Idle);
    EXPECT_THAT(place.Up(), IsNear(axis::up, 1e-4));
}

TEST_F(People, AWalkWithNowhereToGoStillEnds) {
    const Ref<NPCPersonControl> walker = Walker();
    bool ended = false;
    walker->WalkToTarget({}, {}, [&] { ended = true; });
    // With no points there is no arrival to wait for, but callers rely on the callback, so it must
    // come almost at once.
    EXPECT_TRUE(RunUntil([&] { return ended; }, 100ms));
}

TEST_F(People, APassengerMayGreetTheDriverOnSettingOff) {
    // Rates of 0 and 1 take chance out of the test. The silent walker goes first, as a greeting
    // still playing would spoil its check.
    for (const float rate : {0.f, 1.f}) {
        const Ref<NPCPersonControl> walker = Walker();
        walker->playAudioRate = rate;
        walker->WalkToTarget({Point({0, 0, 4})}, {}, {});
        EXPECT_EQ(PerRun<Audio>().IsPlaying("Hello"), rate > 0);
    }
}

TEST_F(People, ABoarderVanishesEvenWhileTheGameIsPaused) {
    const Ref<NPCPersonControl> walker = Walker();
    Time::SetScale(0);
    walker->GetOnCarOver();
    // The time scale is 0, so the wait must run on real time. It ends between 400 and 600 ms.
    Run(400ms);
    EXPECT_TRUE(walker->GetObject().IsActive());
    Run(200ms);
    EXPECT_FALSE(walker->GetObject().IsActive());
}

TEST_F(People, APairSentOffAtOnceWalksToTheDoorAndOnlyThePassengerBoards) {
    const Ref<SceneObject> stop =
        Spawn("children: [{name: ParkArea}, {name: Pair, template: People/Pair}]");
    const Ref<DancePeople> pair = stop->GetComponentInChildren<DancePeople>();
    pair->WalkToTarget({Point({1, 3, 0}), Point({5, 3, 0})}, true);
    Run(1s);
    // After a second the pair is between the points at x = 1 and x = 5, and the points' height of
    // 3 has not lifted it off the ground.
    EXPECT_THAT(pair->GetTransform().Position(), IsNear(Vec3(3, 0, 0), 0.05));
    EXPECT_EQ(pair->GetTransform().ChildCount(), 2);
    EXPECT_EQ(pair->people->State(), "IdleWalk");

    Run(1600ms);
    EXPECT_FALSE(pair->people->GetObject().IsActive());
    EXPECT_EQ(pair->police->State(), "IdleStand");
    EXPECT_FALSE(stop->FindChild("ParkArea")->IsActive());
    // Two people walk, but the boarding may be reported only once.
    EXPECT_EQ(CountLogged("BusPeopleGoInOver"), 1);
}

TEST_F(People, PassengersComeRoundAgainButPlacesRunOut) {
    const auto pool = Spawn("template: People/PassengerPool")->GetComponent<PeoplePrefabLoader>();
    const size_t count = pool->dancePeoplePrefabList.size();
    for (int round = 0; round < 2; ++round) {
        std::set<std::string> dealt;
        for (size_t i = 0; i < count; ++i) dealt.insert(pool->RandomDancePeoplePrefab()->Name());
        // As many draws as there are prefabs give that many different names only if none repeats
        // within a round. The second round shows that the pool fills up again.
        EXPECT_EQ(dealt.size(), count);
    }
    EXPECT_FALSE(Make<PeoplePrefabLoader>()->RandomDancePeoplePrefab());

    const Ref<PeoplePositions> stop = Make<PeoplePositions>();
    stop->emptyGetInPosition = {Point({})};
    EXPECT_TRUE(stop->RandomGetInPosition());
    // Unlike the passengers, a place is used up once given, so the second request finds none.
    EXPECT_FALSE(stop->RandomGetInPosition());
}

TEST_F(People, TheLastToBoardIsTheLastToBeTakenOff) {
    const Ref<BusContainer> bus = Make<BusContainer>();
    const auto first = Walker(), second = Walker(), last = Walker();
    // The pick is random, so several rounds are needed to show that the last to board is never
    // taken while others remain.
    for (int round = 0; round < 10; ++round) {
        // Each call takes a person out of the list, so it is filled again for every round.
        bus->inbusPersons = {first, second, last};
        const auto taken = bus->GetRandomInBusPerson();
        EXPECT_NE(taken, last);
        EXPECT_EQ(bus->GetRandomInBusPerson(), taken == first ? second : first);
        EXPECT_EQ(bus->GetRandomInBusPerson(), last);
        EXPECT_FALSE(bus->GetRandomInBusPerson());
    }
}

TEST_F(People, ThePlayerTurnsRoundToWalkBackAndGathersNoFallingSpeed) {
    const Ref<Player> player = Spawn("template: Workshop/OnFoot")->GetComponent<Player>();
    VirtualInput& input = VirtualInput::Of(Registry::Driving);
    input.SetAxis("Vertical", -1);
    Run(2s);
    // Two seconds cover 12 m, so walking back is done at 6 m a second. The body faces the way it
    // walks.
    EXPECT_THAT(player->GetTransform().Position(), IsNear(Vec3(0, 0, -12), 0.15));
    EXPECT_THAT(player->body->Forward(), IsNear(-axis::forward, 0.01));
    // Two seconds of gathered gravity would be near -20, so a value above -1 shows that the fall
    // speed is held while the player stands on the ground.
    EXPECT_GT(player->moveDirection.y, -1);

    input.SetAxis("Horizontal", 1);
    Run(500ms);
    // The vertical axis is still at -1 while the other is pushed, and half a second turns the
    // player to -50, about 100 degrees a second.
    EXPECT_NEAR(Yaw(player->GetTransform().Forward()), -50, 2);
}

}  // namespace
}  // namespace kerbside
