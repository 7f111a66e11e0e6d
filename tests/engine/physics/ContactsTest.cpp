/*
 * Checks which colliders meet, which events their objects hear of, and what rays and lines hit. A
 * Witness on an object writes down the events it receives, and a test moves things, lets physics
 * steps run and takes the notes. Van and Walker are the usual movers, and Block lays the fixed
 * solids and triggers. The ray tests cast straight after a change, often with no frame between,
 * since queries must see the world as it is now.
 */
#include "PhysicsTest.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Project.h"
#include "engine/scene/TypeRegistry.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes "+name" for a trigger's enter, "-name" for its exit and "!name" for a collision.
class Witness : public Component {
public:
    void OnTriggerEnter(Collider& other) override { notes.push_back("+" + other.Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { notes.push_back("-" + other.Name()); }
    void OnCollisionEnter(const Collision& hit) override {
        notes.push_back("!" + hit.other.Name());
    }

    // Empties the notes as it hands them over, so each call tells only what happened since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    std::vector<std::string> notes;
    int stays = 0;
};

class Touching : public PhysicsTest {
protected:
    Touching() { TypeRegistry::Global().Add<Witness>(); }

    static Ref<Witness> Watch(Ref<SceneObject> object) { return object->AddComponent<Witness>(); }

    // Setting the position raises no event by itself; the tenth of a second gives the physics
    // about five steps in which to notice it.
    void MoveTo(Ref<SceneObject> object, Vec3 position) {
        object->GetTransform().SetPosition(position);
        Run(0.1s);
    }

    // A cube of 2 m that floats, so tests need no ground. The nose has no body of its own and
    // belongs to the van's, though it reports as a collider with its own name. Tests that want one
    // visitor only switch it off.
    Ref<SceneObject> Van() {
        return Spawn(R"(
            name: Van
            tag: Player
            components: {Body: {mass: 2000, gravity: false}, Collider: {size: 2}}
            children:
              - {name: Nose, position: [0, 0, 3], components: {Collider: {trigger: true}}})");
    }

    Ref<CharacterController> Walker() {
        // The centre is half the height up, so the object's position is at the walker's feet.
        return Spawn(R"(
            name: Walker
            components: {CharacterController: {radius: 0.3, height: 1.8, centre: [0, 0.9, 0]}})")
            ->GetComponent<CharacterController>();
    }

    void Walk(Ref<CharacterController> walker, Vec3 velocity, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The velocity is given anew before each frame, as a game's update would.
            walker->Walk(velocity);
            RunFrames();
        }
    }
};

TEST_F(Touching, TriggerEventsArePerColliderAndReachTheBodysObject) {
    const Ref<SceneObject> van = Van();
    const auto ofVan = Watch(van);
    const auto ofNose = Watch(van->FindChild("Nose"));
    const auto ofZone = Watch(Block({0, 0, 10}, Vec3(1), true));

    van->GetComponent<Body>()->SetVelocity({0, 0, 5});
    Run(3s);
    // The nose rides 3 m ahead and is through the 1 m zone before the van's solid part arrives. In
    // 3 s the van covers 15 m, which takes its rear to 14, past the zone's end at 10.5.
    EXPECT_THAT(ofZone->Take(), ElementsAre("+Nose", "-Nose", "+Van", "-Van"));
    EXPECT_THAT(ofNose->Take(), ElementsAre("+Block", "-Block"));
    // The body's object hears of its own collider and of its child's, hence two pairs, while the
    // nose hears only its own.
    EXPECT_THAT(ofVan->Take(), ElementsAre("+Block", "-Block", "+Block", "-Block"));
}

TEST_F(Touching, OnlyArrivingAndLeavingCount) {
    const Ref<SceneObject> van = Van();
    van->FindChild("Nose")->SetActive(false);
    // Solid, without a body, and inside the zone laid next, which reaches to 5. The zone notes
    // only the van, so two fixed colliders raise no event.
    Block({0, 0, 4}, Vec3(1));
    const Ref<SceneObject> zone = Block({}, Vec3(10), true);
    zone->SetActive(false);
    const auto witness = Watch(zone);
    // Long enough for the motionless van to fall asleep before the zone appears around it.
    Run(4s);

    zone->SetActive(true);
    Run(4s);
    EXPECT_THAT(witness->Take(), ElementsAre("+Van")) << "around a sleeping body";
    // One call for each step: 4 s at 50 steps a second.
    EXPECT_NEAR(witness->stays, 200, 2);

    // The van now spans 1 to 3 in a zone that ends at 5, so it never left.
    MoveTo(van, {2, 0, 0});
    van->SetActive(false);
    Run(0.1s);
    EXPECT_THAT(witness->Take(), IsEmpty()) << "for a teleport within, or deactivating";

    van->SetActive(true);
    Run(0.1s);
    // A zone shrunk to nothing counts as left, unlike the van's being deactivated above.
    zone->GetTransform().SetLocalScale({});
    Run(0.1s);
    EXPECT_THAT(witness->Take(), ElementsAre("+Van", "-Van"));
}

TEST_F(Touching, ShapesOverlapByTheirTrueFormNotTheirBounds) {
    // The van comes along the diagonal, corner first. At a reach r its corner is √2 × (r - 1) from
    // the zone's centre line, so a sphere of radius 4 is touched at 1 + 4 / √2 = 3.828, a capsule
    // of radius 2 at 2.414 and the turned box, 1 m thick on that side, at 1.707. The zones'
    // bounding boxes would already overlap the van's at the farther position.
    const Ref<SceneObject> van = Van();
    van->FindChild("Nose")->SetActive(false);
    const std::pair<std::string, float> reaches[] = {
        {"rotation: [0, 45, 0], components: {Collider: {trigger: true, size: [20, 2, 2]}}", 1.707f},
        {"components: {Collider: {trigger: true, shape: Sphere, radius: 4}}", 3.828f},
        {"components: {Collider: {trigger: true, shape: Capsule, radius: 2, height: 9}}", 2.414f},
    };
    for (const auto& [shape, reach] : reaches) {
        // First 0.05 beyond the reach, then 0.05 within it, so both sides of the limit are tried.
        MoveTo(van, Vec3(1, 0, 1) * (reach + 0.05f));
        const Ref<SceneObject> zone = Spawn("{" + shape + "}");
        const auto witness = Watch(zone);
        Run(0.1s);
        EXPECT_THAT(witness->Take(), IsEmpty()) << shape;
        MoveTo(van, Vec3(1, 0, 1) * (reach - 0.05f));
        EXPECT_THAT(witness->Take(), ElementsAre("+Van")) << shape;
        DestroyNow(zone);
    }
}

TEST_F(Touching, LayersThatIgnoreEachOtherDoNotMeet) {
    const auto witness = Watch(Spawn("{layer: Reach, components: {Collider: {trigger: true}}}"));
    Spawn("{name: Bus, layer: Player, components: {Body: {kinematic: true}, Collider: {}}}");
    Spawn("{name: Cart, components: {Body: {kinematic: true}, Collider: {}}}");
    Run(0.1s);
    // Bus and Cart both sit on the zone from the start and differ only in layer, so the missing
    // note for Bus is due to the layers.
    EXPECT_THAT(witness->Take(), ElementsAre("+Cart"));
}

TEST_F(Touching, AZoneOnABodyOfItsOwnIsCarriedAlongAndTouchesOnceItIsSolid) {
    const Ref<SceneObject> van = Van();
    van->FindChild("Nose")->SetActive(false);
    const Ref<SceneObject> zone = Spawn(R"(
        name: Zone
        components: {Body: {kinematic: true}, Collider: {trigger: true, shape: Sphere, radius: 3}})");
    zone->GetTransform().SetParent(van->GetTransform());
    const auto ofZone = Watch(zone);
    Block({0, 0, 12}, Vec3(1), true);
    van->GetComponent<Body>()->SetVelocity({0, 0, 5});
    Run(4s);
    // Having its own body, the zone meets even the van that carries it, which the nose does not.
    // It meets the other trigger too: its sphere arrives when the van is at 12 - 0.5 - 3 = 8.5 and
    // leaves at 15.5, within the 20 m driven.
    EXPECT_THAT(ofZone->Take(), ElementsAre("+Van", "+Block", "-Block"));

    van->GetComponent<Body>()->Sleep();
    // A solid collider beside the trigger on the same object, 4 m ahead and so outside the sphere
    // of 3. The cart put there must bring both kinds of event, in either order.
    const Ref<Collider> bumper = zone->AddComponent<Collider>();
    bumper->centre = {0, 0, 4};
    bumper->size = Vec3(0.5f);
    const Ref<SceneObject> cart =
        Spawn("{name: Cart, components: {Body: {gravity: false}, Collider: {}}}");
    cart->GetTransform().SetPosition(zone->GetTransform().PointToWorld(bumper->centre));
    Run(0.5s);
    EXPECT_THAT(ofZone->Take(), testing::UnorderedElementsAre("+Cart", "!Cart"));
}

TEST_F(Touching, AMoverSetsOffATriggerLaidJustAheadOfItAndPassesOneThatIsGone) {
    const Ref<SceneObject> van = Van();
    van->FindChild("Nose")->SetActive(false);
    const Ref<SceneObject> gone = Block({0, 0, 3}, Vec3(1), true);
    van->GetComponent<Body>()->SetVelocity({0, 0, 1});
    Run(0.5s);
    // After half a second the van's front is at 1.5, only 1 m short of this trigger, which takes
    // the very place of the one destroyed next. By the end the front is at 3, inside it.
    const auto witness = Watch(Block({0, 0, 3}, Vec3(1), true));
    DestroyNow(gone);
    Run(1.5s);
    EXPECT_THAT(witness->Take(), ElementsAre("+Van"));
}

TEST_F(Touching, ABodyMovedByHandStaysOnCourseAndStillCollides) {
    const Ref<SceneObject> van = Van();
    for (const std::string body : {"{mass: 1000}", "{kinematic: true}"}) {
        MoveTo(van, {0, 0, 10});
        const auto guide = Spawn("{components: {Collider: {}, Body: " + body + "}}");
        const auto witness = Watch(guide);
        const auto advance = [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                // Put to sleep every frame so that no speed builds up and the guide moves by its
                // 0.1 m steps alone: 50 of them must make 5 m.
                guide->GetComponent<Body>()->Sleep();
                guide->GetTransform().Translate({0, 0, 0.1f});
                RunFrames();
            }
        };
        advance(50);
        EXPECT_THAT(guide->GetTransform().Position(), IsNear(Vec3(0, 0, 5), 0.001f)) << body;
        // Takes the guide's centre to 8.8 if nothing pushes back, while the van's near face is at
        // 9, so their solids must meet.
        advance(38);
        EXPECT_THAT(witness->Take(), ElementsAre("!Van")) << body;
        DestroyNow(guide);
        // The push may have set the van moving; it is stilled before the next kind of body gets
        // its turn.
        van->GetComponent<Body>()->Sleep();
    }
}

TEST_F(Touching, AFixedPieceIsNamedInACollisionAfterItsNeighboursHaveGone) {
    // Small pieces close together make one solid for the solver, which tells them apart by their
    // places in it; the last one takes the place of a piece that goes.
    std::vector<Ref<SceneObject>> posts;
    for (int i = 0; i < 6; ++i) {
        posts.push_back(Block({static_cast<float>(i) * 4 + 1, 0, 10}, Vec3(1)));
        posts.back()->SetName(fmt::format("Post{}", i));
    }
    // The posts must be taken in as neighbours before two of them go.
    RunFrames();
    DestroyNow(posts[1]);
    // If the places follow the order of laying, Post5 moves into place 1 and Post4 then into place
    // 3, so a name looked up by the old place would be wrong.
    DestroyNow(posts[3]);
    for (const int i : {0, 2, 4, 5}) {
        const Ref<SceneObject> van = Van();
        van->GetTransform().SetPosition({static_cast<float>(i) * 4 + 1, 0, 4});
        const auto witness = Watch(van);
        van->GetComponent<Body>()->SetVelocity({0, 0, 5});
        Run(1.5s);
        const std::vector<std::string> notes = witness->Take();
        // Several contacts with the same post are allowed. The check for emptiness is needed
        // because Each accepts an empty list.
        EXPECT_THAT(notes, testing::AllOf(testing::Not(IsEmpty()),
                                          testing::Each(fmt::format("!Post{}", i))));
        DestroyNow(van);
    }
}

TEST_F(Touching, ActionsRunForTheTaggedVisitorOnly) {
    const Ref<SceneObject> van = Van();
    const Ref<SceneObject> gate = Spawn(R"(
        position: [0, 0, 3]
        components:
          Collider: {trigger: true}
          TriggerActions: {onEnter: {object: Lamp, call: SceneObject.SetActive, value: true}}
        children: [{name: Lamp, active: false}])");
    // The van's nose is in the gate already, being 3 m ahead of the van, but only the van itself
    // has the Player tag. The lamp must stay off until the van comes.
    Run(0.1s);
    EXPECT_FALSE(gate->FindChild("Lamp")->IsActive());
    MoveTo(van, {0, 0, 3});
    EXPECT_TRUE(gate->FindChild("Lamp")->IsActive());
}

TEST_F(Touching, RaysSeeThisFramesWorldButNotWhatTheyStartIn) {
    Block({}, Vec3(4));
    const Ref<SceneObject> zone = Block({0, 0, 10}, Vec3(2), true);
    const auto post = Spawn(R"({layer: Building, position: [0, 0, 20],
                                components: {Collider: {shape: Capsule, height: 6}}})");
    const auto distances = [&](LayerMask layers = LayerMask::All()) {
        std::vector<float> found;
        // The direction is 3 long, yet distances must come out in metres. Rounding to tenths lets
        // them be compared exactly, as the expected ones are wholes and halves.
        for (const RayHit& hit : Space().CastRayAll({}, {0, 0, 3}, 30, layers)) {
            found.push_back(std::round(hit.distance * 10) / 10);
        }
        return found;
    };
    // The block of 4 m around the origin is missing since the ray starts in it; the trigger is hit
    // at its near face, 10 - 1 = 9.
    EXPECT_THAT(distances(), ElementsAre(9, 19.5f));
    EXPECT_THAT(distances(LayerMask::Of({"Building"})), ElementsAre(19.5f));

    zone->SetActive(false);
    post->GetTransform().SetPosition({0, 2, 25});
    const Ref<SceneObject> van = Van();
    van->GetTransform().SetPose({0, 0, 15}, FromAngles({0, 180, 0}));
    // No frame has run since the changes. The turned van shows its nose first, at 11.5, then its
    // own face at 15 - 1 = 14.
    EXPECT_THAT(distances(), ElementsAre(11.5f, 14, 24.5f));

    const auto hit = Space().CastLine({0, 10, 25}, {0, 0, 25});
    ASSERT_TRUE(hit);
    // The capsule is 6 high around a height of 2, so its top is at 5, and a line that ends at 5.1
    // must miss it.
    EXPECT_THAT(hit->point, IsNear(Vec3(0, 5, 25), 0.001f));
    EXPECT_THAT(hit->normal, IsNear(axis::up, 0.001f));
    EXPECT_FALSE(Space().CastLine({0, 10, 25}, {0, 5.1f, 25}));
}

TEST_F(Touching, RaysByLayerSeeALayerChangedSinceTheColliderWasFiled) {
    const Ref<SceneObject> wall = Block({0, 0, 10}, Vec3(2));
    const Ref<SceneObject> van = Van();
    van->GetTransform().SetPosition({0, 0, 20});
    // Files both colliders under their first layers, so that the changes below come afterwards.
    RunFrames();
    const LayerMask building = LayerMask::Of({"Building"});
    const auto distances = [&] {
        std::vector<float> found;
        for (const RayHit& hit : Space().CastRayAll({}, {0, 0, 1}, 30, building)) {
            found.push_back(std::round(hit.distance * 10) / 10);
        }
        return found;
    };
    EXPECT_THAT(distances(), IsEmpty());
    const int layer = Project::Current().LayerIndex("Building");
    wall->SetLayer(layer);
    van->SetLayer(layer);
    // The wall is fixed and the van has a body, so both kinds are covered. The nose keeps its own
    // layer, or there would be a third hit beyond the van.
    EXPECT_THAT(distances(), ElementsAre(9, 19));
    wall->SetLayer(0);
    EXPECT_THAT(distances(), ElementsAre(19));
    EXPECT_TRUE(Space().CastRay({}, {0, 0, 1}, 30, LayerMask::Of({"Default"})));
}

TEST_F(Touching, RaysThroughACrowdedFieldHitWhatALookAtEveryColliderHits) {
    // Blocks of many sizes and turns, so that the tree's boxes overlap, and rays along the axes,
    // where a direction has zeros, as well as aslant.
    for (int x = 0; x < 12; ++x) {
        for (int z = 0; z < 12; ++z) {
            // Worked out from the grid place, so the field is the same in each run. Widths go from
            // 0.5 to 4.5 m on a grid of 3 m, so large blocks run into their neighbours.
            const Vec3 size(0.5f + static_cast<float>((x * 7 + z) % 5),
                            0.5f + static_cast<float>(z % 3),
                            0.5f + static_cast<float>((x + z * 3) % 4));
            const Ref<SceneObject> block =
                Block({static_cast<float>(x) * 3, static_cast<float>((x + z) % 4),
                       static_cast<float>(z) * 3},
                      size);
            block->GetTransform().SetRotation(
                FromAngles({0, static_cast<float>(x * z * 17 % 90), 0}));
        }
    }
    RunFrames();
    const std::vector<Ref<Collider>> everyone = FindComponents<Collider>();
    const auto hitBy = [](const std::vector<RayHit>& hits) {
        std::vector<std::pair<float, const Collider*>> found;
        found.reserve(hits.size());
        for (const RayHit& hit : hits) found.emplace_back(hit.distance, hit.collider.Get());
        // Orders equal distances by collider, so that the two searches may find such hits in
        // different orders.
        std::ranges::sort(found);
        return found;
    };
    const Vec3 directions[] = {{1, 0, 0}, {0, 0, 1},        {0, -1, 0},        {-1, 0, 0},
                               {1, 0, 1}, {1, -0.2f, 0.6f}, {-0.3f, 0.1f, -1}, {0, 1, 0}};
    int hits = 0;
    for (const Vec3& direction : directions) {
        for (int start = 0; start < 12; ++start) {
            const Vec3 origin(static_cast<float>(start) * 2.9f - 2, 1.5f,
                              static_cast<float>(11 - start) * 3.1f);
            const auto all = Space().CastRayAll(origin, direction, 25);
            hits += static_cast<int>(all.size());
            EXPECT_EQ(hitBy(all), hitBy(Physics::CastRayAllAmong(everyone, origin, direction, 25)))
                << "from " << origin.x << ", " << origin.z << " towards " << direction.x << ", "
                << direction.y << ", " << direction.z;
            const auto nearest = Space().CastRay(origin, direction, 25);
            // Must stop the test on a mismatch, as the front of an empty list is read below.
            ASSERT_EQ(nearest.has_value(), !all.empty());
            if (nearest) {
                EXPECT_EQ(nearest->distance, all.front().distance);
            }
        }
    }
    // Guards against a pass in which hardly any ray met a block and empty lists agreed with each
    // other.
    EXPECT_GT(hits, 100);
}

TEST_F(Touching, LinesAmongTheSceneryGatheredNearbyHitWhatLinesThroughTheWholeWorldHit) {
    for (int x = 0; x < 8; ++x) {
        for (int z = 0; z < 8; ++z) {
            Block({static_cast<float>(x) * 4, static_cast<float>(x % 2), static_cast<float>(z) * 4},
                  Vec3(0.5f + static_cast<float>((x + z) % 3)));
        }
    }
    const Ref<SceneObject> van = Van();
    van->GetTransform().SetPosition({14, 0, 6});
    RunFrames();
    const auto same = [&](const Physics::NearbyScenery& nearby, Vec3 from, Vec3 to) {
        const auto whole = Space().CastLine(from, to);
        const auto amongNearby = Space().CastLine(nearby, from, to);
        // An ASSERT, so that the lambda returns before it reads a hit that only one of the
        // searches found.
        ASSERT_EQ(whole.has_value(), amongNearby.has_value()) << from.x << ", " << from.z;
        if (whole) {
            EXPECT_EQ(whole->collider, amongNearby->collider);
            EXPECT_EQ(whole->distance, amongNearby->distance);
        }
    };
    Physics::NearbyScenery nearby;
    Space().Gather(nearby, {4, 0, 4}, {20, 3, 12}, LayerMask::All(), 1);
    // The box covers only part of the 64 blocks, so a full list would mean that nothing was
    // narrowed down.
    EXPECT_LT(nearby.found.size(), 64u);
    int hits = 0;
    for (int step = 0; step <= 16; ++step) {
        // The two ends slide in opposite directions, so the lines cross the box at many slants,
        // from one diagonal through straight across to the other.
        const Vec3 from(4 + static_cast<float>(step), 1, 4);
        const Vec3 to(20 - static_cast<float>(step), 2, 12);
        same(nearby, from, to);
        hits += Space().CastLine(nearby, from, to) ? 1 : 0;
    }
    EXPECT_GT(hits, 8);

    // What is laid meanwhile, between the rows, and a line beyond the box, are still hit.
    Block({10, 1, 6}, Vec3(1));
    same(nearby, {4, 1, 6}, {20, 1, 6});
    // The new block's near face is at 10 - 0.5 = 9.5, and the line starts at 4.
    EXPECT_FLOAT_EQ(Space().CastLine(nearby, {4, 1, 6}, {20, 1, 6})->distance, 5.5f);
    same(nearby, {4, 1, 4}, {30, 1, 30});
    // Moving a little, it keeps what it found; then it looks again.
    const uint64_t edition = nearby.edition;
    Space().Gather(nearby, {4, 0, 4}, {20, 3, 12}, LayerMask::All(), 1);
    // The box is the same, but a block has been laid since, so the list must be gathered again.
    EXPECT_NE(nearby.edition, edition);
    const std::vector<Collider*> found = nearby.found;
    Space().Gather(nearby, {4.5f, 0, 4.5f}, {20.5f, 3, 12.5f}, LayerMask::All(), 1);
    // A shift of half a metre stays within the margin of 1 given to Gather; the next one, of 6 m,
    // does not.
    EXPECT_EQ(nearby.found, found);
    Space().Gather(nearby, {10, 0, 10}, {26, 3, 18}, LayerMask::All(), 1);
    EXPECT_NE(nearby.found, found);
    same(nearby, {10, 1, 10}, {26, 2, 18});
}

TEST_F(Touching, AWalkerTakesAKerbSetsOffATriggerAndSlidesAlongAWall) {
    LayGround();
    Block({0, 0, 6}, {40, 0.4f, 8});
    Block({0, 1, 5.5f}, {40, 2, 1});
    const auto witness = Watch(Block({0, 1, 3}, {40, 1, 0.2f}, true));
    const auto walker = Walker();
    walker->GetTransform().SetPosition({0, 1, 0});

    Walk(walker, {1, 5, 2}, 240);
    // 240 frames are 4 s. Sideways it covers the full 4 m, forward it stops a radius short of the
    // wall's face at 5, and it stands on the kerb at 0.2. The upward 5 in the velocity must leave
    // no trace.
    EXPECT_THAT(walker->GetTransform().Position(), IsNear(Vec3(4, 0.2f, 4.7f), 0.02f));
    EXPECT_TRUE(walker->Grounded());
    EXPECT_THAT(witness->Take(), ElementsAre("+Walker", "-Walker"));
}

TEST_F(Touching, AVehicleGivesAWalkerACollisionWithoutBeingHeldUp) {
    LayGround();
    const Ref<SceneObject> van = Van();
    van->FindChild("Nose")->SetActive(false);
    van->GetComponent<Body>()->SetVelocity({0, 0, 10});
    const auto walker = Walker();
    const auto witness = Watch(walker->GetObject());
    const auto runOver = [&] {
        // Raised so that the van's underside clears the ground by 0.2 m and only the walker could
        // slow it. Starting 5 m back at 10 m a second, it passes right over the walker's place.
        van->GetTransform().SetPosition({0, 1.2f, -5});
        Run(1s);
        return witness->Take();
    };
    EXPECT_THAT(runOver(), ElementsAre("!Van"));
    EXPECT_NEAR(van->GetComponent<Body>()->Velocity().z, 10, 0.01f);

    walker->SetEnabled(false);
    walker->Move({5, 0, 0});
    // Once disabled, the walker neither moves when told to nor is met by the van.
    EXPECT_EQ(walker->GetTransform().Position(), Vec3());
    EXPECT_THAT(runOver(), IsEmpty());
}

}  // namespace
}  // namespace kerbside
