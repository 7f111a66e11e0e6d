/*
 * Builds small scenes out of square cards, draws them, and checks single pixels and the cost of
 * the frame. AddCard hangs each card under one shared StaticBatch. SeenAt asks the camera where a
 * world point falls, captures a new picture and reads that pixel, so a Cost read after it belongs
 * to that capture. The tests of light take the unlit material off and look down from 10 m, where a
 * metre is again five pixels.
 */
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PictureTest.h"
#include "engine/render/Projector.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/Texture.h"

namespace kerbside {
namespace {

/// A white square of one metre that faces -Z.
Asset<Model> Card() {
    // Seen from -Z, the corners run clockwise from the lower left; the other order would wind the
    // card against its normal.
    SubMesh mesh{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mesh.vertices.push_back({.position = {uv - 0.5f, 0}, .normal = -axis::forward, .uv = uv});
    }
    return std::make_shared<Model>(ModelData{.parts = {{.nearMeshes = {mesh}}}});
}

/// The camera stands at the origin and looks along +Z, where at 10 m a metre is five pixels.
class SceneDrawing : public PictureTest {
protected:
    SceneDrawing() {
        camera->fieldOfView = 90;
        camera->backgroundColour = colours::black;
        unlit->shader = Shader::Unlit;
    }

    // The default size covers 10 by 10 pixels at 10 m. Cards share one material, so a change to
    // `unlit` shows on each card that still uses it.
    Ref<MeshRenderer> AddCard(Vec3 position, Colour colour, float size = 2) {
        const auto renderer = Make<MeshRenderer>();
        renderer->SetModel(card);
        renderer->material = unlit;
        renderer->tint = colour;
        renderer->GetTransform().SetParent(scenery->GetTransform());
        renderer->GetTransform().SetPosition(position);
        renderer->GetTransform().SetLocalScale(Vec3(size));
        return renderer;
    }

    /// Lays out lit ground, and looks straight down at it from 10 m.
    void LookDownAtGround() {
        const auto ground = AddCard({}, colours::white, 40);
        ground->material = nullptr;
        ground->GetTransform().SetAngles({90, 0, 0});
        camera->GetTransform().SetPose({0, 10, 0}, FromAngles({90, 0, 0}));
    }

    Pixel SeenAt(Vec3 point) const {
        const Vec3 onScreen = camera->WorldToScreen(point);
        return Capture().At(onScreen.x, onScreen.y);
    }

    Ref<Camera> camera = Make<Camera>();
    Ref<StaticBatch> scenery = Make<StaticBatch>();
    Asset<Model> card = Card();
    Asset<Material> unlit = std::make_shared<Material>();
};

TEST_F(SceneDrawing, ThingsAppearWhereTheCameraSaysAndOnlyFromTheFront) {
    // These two fall on the same pixel, as 6 / 10 equals 12 / 20, so the nearer red one must hide
    // the green.
    AddCard({6, 4, 10}, colours::red);
    AddCard({12, 8, 20}, colours::green);
    AddCard({-6, 0, 10}, colours::red)->GetTransform().SetAngles({0, 180, 0});
    // A negative x scale reverses the winding of the triangles, so judging the front by winding
    // alone would drop this card.
    AddCard({0, -6, 10}, colours::green)->GetTransform().SetLocalScale({-2, 2, 2});

    // At five pixels a metre, 50 + 30 = 80 and 50 + 20 = 70; the third value is the depth.
    EXPECT_THAT(camera->WorldToScreen({6, 4, 10}), IsNear(Vec3(80, 70, 10), 0.01f));
    EXPECT_EQ(SeenAt({6, 4, 10}), red);
    EXPECT_EQ(SeenAt({-6, 0, 10}), black);
    EXPECT_EQ(SeenAt({0, -6, 10}), green) << "a mirrored object keeps its front";
}

TEST_F(SceneDrawing, SceneryIsOneDrawCallAndCostsNothingOutOfSight) {
    for (int i = 0; i < 50; ++i) {
        const int row = i / 10;
        const int column = i % 10;
        // The tints differ, yet one call must draw them all. The 50 cards in front make 100
        // triangles, and the 50 behind the camera add none.
        AddCard({column * 2.0f - 9, row * 2.0f - 4, 10.0f + i}, {i / 50.0f, 0, 0});
        AddCard({0, 0, -10 - i}, colours::white);
    }
    Capture();
    EXPECT_EQ(Cost().drawCalls, 1);
    EXPECT_EQ(Cost().triangles, 100);
}

TEST_F(SceneDrawing, WhatALargeWallHidesIsLeftOutButWhatShowsPastItsEdgeIsNot) {
    // The wall reaches 4 m to each side at 10 m, so it covers 8 m at 20 m. That hides the red
    // card, which ends at 1 m, but not the green one, which spans 7.5 to 9.5 m.
    const auto wall = AddCard({0, 0, 10}, colours::white, 8);
    AddCard({0, 0, 20}, colours::red);
    AddCard({8.5f, 0, 20}, colours::green);
    Capture();
    EXPECT_EQ(Cost().triangles, 4) << "the wall and the card beside it";
    EXPECT_EQ(SeenAt({9, 0, 20}), green);
    EXPECT_EQ(SeenAt({0, 0, 10}), white);

    // From behind, the wall is not drawn, and hides nothing.
    wall->GetTransform().SetAngles({0, 180, 0});
    EXPECT_EQ(SeenAt({0, 0, 20}), red);
    EXPECT_EQ(Cost().triangles, 4);

    // A wall along the street that reaches behind the camera still hides what lies beyond it.
    wall->SetEnabled(false);
    const auto street = AddCard({-3, 0, 10}, colours::white);
    street->GetTransform().SetAngles({0, -90, 0});
    street->GetTransform().SetLocalScale({60, 8, 1});
    // The line from the camera to this card crosses the street wall at about z = 5.6. The six
    // triangles are therefore the street, the first red card and the green one.
    AddCard({-8, 0, 15}, colours::red);
    EXPECT_EQ(SeenAt({0, 0, 20}), red);
    EXPECT_EQ(Cost().triangles, 6);
}

TEST_F(SceneDrawing, BatchedSceneryStillFollowsEveryChange) {
    const auto first = AddCard({0, 0, -100}, colours::white);
    const auto second = AddCard({5, 0, 10}, colours::white);
    EXPECT_EQ(SeenAt({5, 0, 10}), white);

    first->GetTransform().SetPosition({-5, 0, 10});
    EXPECT_EQ(SeenAt({-5, 0, 10}), white);

    unlit->colour = colours::green;
    // OwnMaterial parts this card from the shared material, so the green set just before reaches
    // the second card alone.
    first->OwnMaterial()->colour = colours::red;
    EXPECT_EQ(SeenAt({-5, 0, 10}), red);
    EXPECT_EQ(SeenAt({5, 0, 10}), green);

    second->GetObject().SetActive(false);
    EXPECT_EQ(SeenAt({5, 0, 10}), black);

    second->GetTransform().SetPosition({0, 5, 10});
    second->GetObject().SetActive(true);
    EXPECT_EQ(SeenAt({0, 5, 10}), green);
}

TEST_F(SceneDrawing, MoreSceneryThanTheCardKeepsIsStillDrawn) {
    ModelData heavy = card->Data();
    auto& vertices = heavy.parts[0].nearMeshes[0].vertices;
    // Each card takes two fifths of keptCapacity, so two fit and the third brings the total to six
    // fifths. No index uses the added vertices.
    vertices.resize(DrawList::keptCapacity * 2 / 5);
    card = std::make_shared<Model>(heavy);

    std::vector<Ref<MeshRenderer>> cards;
    for (const float x : {-6, 0, 6}) cards.push_back(AddCard({x, 0, 10}, colours::red));
    for (int frame = 0; frame < 2; ++frame) {
        const Bitmap picture = Capture();
        for (const int x : {20, 50, 80}) EXPECT_EQ(picture.At(x, 50), red);
        cards[1]->SetEnabled(false);
        Capture();
        cards[1]->SetEnabled(true);
    }
}

TEST_F(SceneDrawing, LayersAreCulledByMaskAndDistanceWhetherOrNotFramesAreDrawn) {
    const auto thing = AddCard({0, 0, 10}, colours::red);
    thing->GetObject().SetLayer(2);
    EXPECT_TRUE(thing->IsVisible());

    // The list is indexed by layer: layer 2 is cut at 9 m and the card stands at 10. In the next
    // list its entry is 0, which sets no limit.
    camera->layerCullDistances = {0, 0, 9};
    EXPECT_FALSE(thing->IsVisible());
    EXPECT_EQ(SeenAt({0, 0, 10}), black);

    camera->layerCullDistances = {9, 9, 0};
    EXPECT_EQ(SeenAt({0, 0, 10}), red);

    camera->cullingMask = {1};
    EXPECT_EQ(SeenAt({0, 0, 10}), black);
}

TEST_F(SceneDrawing, ASecondCameraDrawsIntoItsViewportOrItsTexture) {
    const auto monitor = AddCard({0, 0, 10}, colours::white);
    const auto second = Make<Camera>();
    second->GetTransform().SetAngles({0, 180, 0});
    second->backgroundColour = colours::green;
    second->depth = 1;
    // This covers pixels 80 to 100 both ways. The camera looks backwards, where there is nothing
    // but its green background.
    second->viewport = {{0.8f, 0.8f}, {1, 1}};
    EXPECT_EQ(Capture().At(90, 90), green);
    EXPECT_EQ(Capture().At(50, 50), white);

    // The lower depth draws this camera first, so that its texture is ready when the main camera
    // shows the monitor.
    second->depth = -1;
    second->viewport = camera->viewport;
    monitor->OwnMaterial()->texture = second->target = std::make_shared<RenderTexture>(8, 8);
    EXPECT_EQ(Capture().At(90, 90), black);
    EXPECT_EQ(Capture().At(50, 50), green);

    // Listed last, the second camera covers the picture despite its lower depth and its own
    // target. (29, 19) is the last pixel of 30 by 20.
    EXPECT_EQ(PerRun<Display>().Capture({camera, second}, 30, 20).At(29, 19), green);
}

TEST_F(SceneDrawing, SomethingOutOfSightStillCastsItsShadow) {
    LookDownAtGround();
    AddCard({-15, 15, 0}, colours::white, 4)->GetTransform().SetAngles({90, 0, 0});
    const auto sun = Make<Light>();
    sun->kind = Light::Kind::Directional;
    // Light at 45 degrees towards +X moves 15 m sideways while it falls 15 m, so the card at x =
    // -15 shades the ground around x = 0. The shadow is 4 m wide and leaves x = 6 in the sun.
    sun->GetTransform().SetAngles({45, 90, 0});

    EXPECT_LT(SeenAt({0, 0, 0}).r, SeenAt({6, 0, 0}).r - 50);
}

TEST_F(SceneDrawing, StreetLampsWaitForTheDarkAndSpotsLightOnlyTheirCone) {
    LookDownAtGround();
    const auto atmosphere = Make<Atmosphere>();
    atmosphere->ambient = colours::black;
    Spawn("{position: [-6, 5, 0], components: {Light: {range: 4, nightOnly: true}}}");
    Spawn("{position: [6, 3, 0], rotation: [90, 0, 0], components: {Light: {kind: Spot}}}");
    EXPECT_EQ(SeenAt({-6, 0, 0}), black);

    // The black fog colour is what makes it dark enough for the lamp.
    atmosphere->fogColour = colours::black;
    EXPECT_GT(SeenAt({-6, 0, 0}).r, 120);
    EXPECT_GT(SeenAt({6, 0, 0}).r, 120);
    EXPECT_EQ(SeenAt({3, 0, 0}), black);
}

// Only what a light reaches, or what the fog leaves visible, is drawn with it: the small cards
// here test where each stops.
TEST_F(SceneDrawing, ALightReachesEverySmallThingInItsReachAndTheFogHidesAllBeyondIt) {
    camera->GetTransform().SetPose({0, 10, 0}, FromAngles({90, 0, 0}));
    const auto atmosphere = Make<Atmosphere>();
    atmosphere->ambient = colours::black;
    atmosphere->fogColour = colours::black;
    Spawn("{position: [-6, 5, 0], components: {Light: {range: 4, nightOnly: true}}}");
    Spawn("{position: [6, 3, 0], rotation: [90, 0, 0], components: {Light: {kind: Spot}}}");
    const auto addCard = [&](Vec3 position) {
        const auto card = AddCard(position, colours::white, 0.5f);
        card->material = nullptr;
        card->GetTransform().SetAngles({90, 0, 0});
    };
    // The first two lie 2.8 m and 4.5 m from the foot of the lamp, on either side of its range of
    // 4. The lamp itself is more than 5 m from both, so the range shows across the ground.
    const Vec3 inPool(-3.2f, 0, 0), beyondPool(-1.5f, 0, 0), inSpot(6.5f, 0, 0);
    for (const Vec3& place : {inPool, beyondPool, inSpot}) addCard(place);
    EXPECT_GT(SeenAt(inPool).r, 5);
    EXPECT_EQ(SeenAt(beyondPool), black);
    EXPECT_GT(SeenAt(inSpot).r, 120);

    atmosphere->fogColour = Colour::Hex(0x203050);
    atmosphere->fogStart = 2;
    // Cards on the ground are 10 m from the camera, past this end. The one added at a height of 5
    // has 3 of the 7.5 m of fog before it, or 40 per cent, which is under the 60 allowed.
    atmosphere->fogEnd = 9.5f;
    addCard({0, 5, 0});
    const Pixel fog = ToPixel(atmosphere->fogColour);
    EXPECT_EQ(SeenAt(inSpot), fog);
    // Unlit, and part of the way into the fog.
    EXPECT_LT(SeenAt({0, 5, 0}).b, fog.b * 0.6f);
}

TEST_F(SceneDrawing, AProjectorMarksTheGroundUnderItsBeamAndNoFurtherThanItsRange) {
    LookDownAtGround();
    Make<Atmosphere>()->ambient = colours::black;
    const auto projector = Spawn(R"({position: [0, 4, 0], rotation: [90, 0, 0],
                                     components: {Projector: {colour: "#FF0000", angle: 90}}})")
                               ->GetComponent<Projector>();
    // Half of 90 degrees is 45, so from 4 m up the beam spreads 4 m: 2 m out is inside it, 5 m is
    // not.
    EXPECT_GT(SeenAt({0, 0, 0}).r, 200);
    EXPECT_GT(SeenAt({2, 0, 0}).r, 60);
    EXPECT_EQ(SeenAt({5, 0, 0}), black);

    // The ground 4 m below stays marked, while the point 2 m out goes dark: the range limits how
    // far the mark spreads.
    projector->range = 2;
    EXPECT_GT(SeenAt({0, 0, 0}).r, 200);
    EXPECT_EQ(SeenAt({2, 0, 0}), black);
}

TEST_F(SceneDrawing, ParticlesLiveTheirTimeWithoutBeingDrawn) {
    const auto emitter =
        Spawn("{components: {ParticleEmitter: {burst: 5, rate: 20, duration: 0.52, lifetime: 1}}}")
            ->GetComponent<ParticleEmitter>();
    EXPECT_EQ(emitter->Count(), 5);
    Run(0.9s);
    // The burst gives 5, and 20 a second for 0.52 s give 10 more. After 1.6 s even the last of
    // them is older than its lifetime of 1 s.
    EXPECT_EQ(emitter->Count(), 15);
    Run(0.7s);
    EXPECT_EQ(emitter->Count(), 0);
}

}  // namespace
}  // namespace kerbside
