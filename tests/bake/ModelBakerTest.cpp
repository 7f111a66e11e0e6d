/*
 * Bakes small models written as YAML and measures what comes out: volume, area, bounds, triangle
 * counts and a few vertices. Most checks hold however a surface is cut into triangles, so they
 * survive a change of meshing. Tests of a single item use the static `Bake`, which has a library
 * of its own; those that need several files fill the fixture's library and bake from it by name.
 */
#include <gmock/gmock.h>

#include "bake/models/Meshing.h"
#include "bake/models/ModelBaker.h"
#include "engine/base/Yaml.h"

namespace kerbside::bake {
namespace {

using testing::HasSubstr;

class Models : public testing::Test {
protected:
    void AddFile(const std::string& name, const std::string& text) {
        library.AddFile(name, yaml::Parse(text, name + ".yaml"));
    }

    /// Bakes a model that is this one item.
    static ModelData Bake(const std::string& item) {
        ModelLibrary library;
        library.AddFile("Test", yaml::Parse("models:\n  It: " + item, "Test.yaml"));
        return BakeModel(library, "It");
    }

    /// Sums a measure of the triangles of a slot, or of all slots.
    template <class Measure>
    static float Sum(const ModelData& model, const char* slot, Measure measure) {
        // A null slot takes in all meshes, while an empty string picks only those whose slot name
        // is empty.
        float sum = 0;
        for (const ModelPart& part : model.parts) {
            for (const SubMesh& mesh : part.nearMeshes) {
                if (slot && mesh.slot != slot) continue;
                const auto at = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
                for (size_t i = 0; i < mesh.indices.size(); i += 3) {
                    sum += measure(at(i), at(i + 1), at(i + 2));
                }
            }
        }
        return sum;
    }

    /// Comes out right only for a closed surface whose triangles all face outward.
    static float Volume(const ModelData& model) {
        // Each triangle spans a tetrahedron with the origin, and its volume is negative where the
        // triangle faces the origin. Over a closed surface the parts outside the solid cancel out.
        return Sum(model, nullptr, [](Vec3 a, Vec3 b, Vec3 c) { return Dot(a, Cross(b, c)) / 6; });
    }

    static float Area(const ModelData& model, const char* slot = nullptr) {
        return Sum(model, slot,
                   [](Vec3 a, Vec3 b, Vec3 c) { return Length(Cross(b - a, c - a)) / 2; });
    }

    ModelLibrary library;
};

TEST_F(Models, SolidsAreClosedAndFaceOutward) {
    // The volumes are worked out by hand. Round shapes are given few sides to keep them exact:
    // four sides at radius 1 make a square of area 2, so a cylinder of length 2 holds 4. The
    // bevelled box is a core of 1, six slabs of 0.5, twelve edges of 0.125 and eight corners of
    // 1/48, together 17/3. The negative scale would turn the faces inward if their winding were
    // not turned as well.
    const std::pair<std::string, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: [[1, 1, 1], [-1, 2, 0]]", 2},
        {"box: 2, bevel: 0.5", 17 / 3.f},
        {"box: [1, 2, 3], taper: [1, 0]", 3},
        {"box: 1, mirror: [x, z], scale: [-1, 1, 1]", 4},
        {"cylinder: [1, 2], sides: 4, axis: x", 4},
        {"cone: [1, 3], sides: 4, axis: z", 2},
        {"sphere: 1, sides: 4, rings: 2", 4 / 3.f},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2", 6},
        {"extrude: [2, 2], round: 0.5, steps: 1, depth: 1, axis: x", 3.5f},
        {"loft: [{y: 0, size: [1, 2]}, {y: 1}, {y: 2, front: 3}]", 5},
        {"beam: [[0, 0, 0], [0, 3, 4]], radius: 1", 10},
        {"sweep: [[0, 0], [0, 1], [1, 1], [1, 0], [0, 0]], path: [{line: 5}], caps: true", 5},
    };
    for (const auto& [shape, volume] : cases) {
        // Moved off the origin, because a missing face whose plane passes through the origin would
        // not change the sum.
        EXPECT_NEAR(Volume(Bake("{at: [3, 7, 5], " + shape + "}")), volume, 0.01) << shape;
    }
}

TEST_F(Models, ABlobIsLumpyButClosedAndTheSameEveryTime) {
    const ModelData blob = Bake("{blob: 1}");
    // The volume of an open surface would change with its place, so equal results show that the
    // blob is closed without its exact volume being known.
    EXPECT_NEAR(Volume(blob), Volume(Bake("{blob: 1, at: [5, 6, 7]}")), 0.001);
    EXPECT_EQ(blob.Encode(), Bake("{blob: 1}").Encode());
    EXPECT_NE(blob.Encode(), Bake("{blob: 1, seed: 2}").Encode());
}

TEST_F(Models, ExpressionsAreWorkedOut) {
    // With n = 4, `-n % 3` gives 2, where C++ would give -1. Subtraction goes from the left: 5,
    // not 7. The list doubles to 10, 12, 14, and index 4 wraps round to 1. `sin` takes degrees, so
    // the mix lies halfway between 2 and 4.
    const std::pair<std::string, float> cases[] = {
        {"1 + 2 * (n - 1)", 7},
        {"-n % 3", 2},
        {"10 - n - 1", 5},
        {"(list * 2)[n]", 12},
        {"if(n > 3 and not n == 5, 8, 9)", 8},
        {"mix(2, n, sin(30))", 3},
    };
    for (const auto& [expression, height] : cases) {
        const ModelData model =
            Bake("{values: {n: 4, list: [5, 6, 7]}, box: [1, \"" + expression + "\", 1]}");
        // The box stands on the ground, so its top is the value of the expression.
        EXPECT_FLOAT_EQ(model.bounds.max.y, height) << expression;
    }
}

TEST_F(Models, APieceSeesItsParametersAndItsPalette) {
    AddFile("Palette", "values: {brick: '#C86432'}");
    // The default of `wide` depends on `high`, so passing only a height of 3 makes the wall 6
    // wide. A piece is found by folder and name, `Town/Wall`, without the name of its file.
    AddFile("Town/Walls",
            "pieces: {Wall: {parameters: {high: 1, wide: high * 2}, box: [wide, high, 1], colour: "
            "brick * 0.5}}");
    AddFile("Farm/Yard",
            "values: {brick: '#000000'}\nmodels: {Pen: {use: Town/Wall, with: {high: 3}}}");

    const ModelData pen = BakeModel(library, "Farm/Pen");
    EXPECT_EQ(pen.bounds.max, Vec3(3, 3, 0.5f));
    // Half of the shared C86432, which is 200, 100, 50. The black `brick` of the file that uses
    // the piece must not reach into it.
    EXPECT_EQ(pen.parts[0].nearMeshes[0].vertices[0].colour, glm::u8vec4(100, 50, 25, 255));
}

TEST_F(Models, ASweepFollowsItsPathAndKeepsItsSlots) {
    const ModelData road = Bake(R"({values: {road: '#444444'},
        sweep: [[-1, 0, road, road], [1, 0, '#FFFFFF'], [2, 0]],
        path: [{line: 10, rise: 2}, {arc: 90, radius: 20}]})");
    // The path ends at x = 20, z = 30 after the quarter turn, and the edge 1 metre to its left
    // reaches z = 31.
    EXPECT_LT(Distance(road.bounds.max, {20, 2, 31}), 0.001);
    // The road is 2 wide. The sloping line is the root of 104 long, about 10.2, and a quarter of a
    // circle of radius 20 is 10 pi.
    EXPECT_NEAR(Area(road, "road"), 2 * (10.2 + 10 * pi), 0.2);
}

TEST_F(Models, ScatterKeepsOffTheClearStrip) {
    const ModelData wood = Bake(R"({box: 0.01, scatter: {count: 40, area: [20, 20],
        clear: {path: [{line: 20}], at: [0, 0, -10], width: 8}}})");
    // All forty copies must be placed although part of the area is barred. Each has ten triangles,
    // two fewer than a whole box.
    EXPECT_EQ(CountTriangles(wood, Detail::Near), 40u * 10);
    for (const ModelVertex& vertex : wood.parts[0].nearMeshes[0].vertices) {
        // The strip is 8 wide, so it ends 4 from the middle; the rest is slack for the size of the
        // boxes.
        EXPECT_GT(std::abs(vertex.position.x), 3.9f);
    }
}

// The panel has an area of 16 and the box covers 1 of it. A cut leaves 15, an inlay fills the hole
// with 1 in its own slot, and a decal lies on top, so that both count and make 17. The decal must
// also stand a little in front of the panel.
TEST_F(Models, CarvingActsOnTheSurfaceInsideTheSolid) {
    const auto carved = [](const std::string& role) {
        return Bake("{shapes: [{panel: [4, 4]}, {box: 1, slot: window, as: " + role + "}]}");
    };
    EXPECT_FLOAT_EQ(Area(carved("cut")), 15);
    EXPECT_FLOAT_EQ(Area(carved("inlay"), ""), 15);
    EXPECT_FLOAT_EQ(Area(carved("inlay"), "window"), 1);
    EXPECT_FLOAT_EQ(Area(carved("decal")), 17);
    EXPECT_GT(carved("decal").bounds.max.z, 0);
    EXPECT_EQ(carved("lining").parts[0].nearMeshes[1].vertices[0].normal, Vec3(0, 0, -1));
}

TEST_F(Models, PartsHavePivotsAndFarForms) {
    const ModelData mill = Bake(R"({at: [0, 1, 0], shapes: [
        {box: 1, detail: near}, {panel: 1, detail: far},
        {box: 2, centred: true, part: Sails, at: [0, 5, 1]}]})");
    const ModelPart* sails = mill.FindPart("Sails");
    ASSERT_TRUE(sails);
    // The offsets of the model and the item add up to the pivot, while the bounds of a part are
    // measured from it.
    EXPECT_EQ(sails->pivot, Vec3(0, 6, 1));
    EXPECT_EQ(sails->bounds.max, Vec3(1));
    // The sails carry no detail mark, so their 12 triangles count in both forms: with the 12 of
    // the near box, and with the 2 of the far panel.
    EXPECT_EQ(CountTriangles(mill, Detail::Near), 24u);
    EXPECT_EQ(CountTriangles(mill, Detail::Far), 14u);
}

TEST_F(Models, AColliderFitsWhatItsItemMakesWhereverAPieceIsUsed) {
    AddFile("Scenery/Trees", R"(pieces: {Tree: {shapes: [
        {box: [0.5, 3, 0.5], collider: post},
        {blob: 1, at: [0, 3.5, 0], collider: foliage},
        {box: 0.2, at: [1, 0, 0], detail: near}]}}
models:
  Avenue: {shapes: [{use: Tree, at: [10, 0, 0]}, {use: Tree, rotate: 90, scale: 2}]}
  Bench: {collider: box, shapes: [{box: [0.1, 0.5, 0.4], at: [0.8, 0, 0], mirror: x}]}
  Gate: {shapes: [{box: [0.1, 0.5, 0.4], at: [0.8, 0, 0], mirror: x, collider: box}]})");

    const ModelData avenue = BakeModel(library, "Scenery/Avenue");
    // Two trees with a post and foliage each; the unmarked small box adds none.
    ASSERT_EQ(avenue.colliders.size(), 4u);
    EXPECT_EQ(avenue.colliders[0].kind, ModelCollider::Post);
    EXPECT_LT(Distance(avenue.colliders[0].bounds.min, {9.75f, 0, -0.25f}), 0.01f);
    EXPECT_LT(Distance(avenue.colliders[0].bounds.max, {10.25f, 3, 0.25f}), 0.01f);
    EXPECT_EQ(avenue.colliders[1].kind, ModelCollider::Foliage);
    // The foliage reaches about 4.5 in the piece, and the second tree is twice the size. The
    // tolerance allows for the lumps.
    EXPECT_NEAR(avenue.colliders[3].bounds.max.y, 9, 0.2f);

    // A mark on a group takes in the copies within it; a mark on a copied item is copied too.
    const ModelData bench = BakeModel(library, "Scenery/Bench");
    ASSERT_EQ(bench.colliders.size(), 1u);
    EXPECT_LT(Distance(bench.colliders[0].bounds.max, {0.85f, 0.5f, 0.2f}), 0.01f);
    EXPECT_LT(Distance(bench.colliders[0].bounds.min, {-0.85f, 0, -0.2f}), 0.01f);
    EXPECT_EQ(BakeModel(library, "Scenery/Gate").colliders.size(), 2u);

    const ModelData decoded = *ModelData::Decode(bench.Encode());
    EXPECT_EQ(decoded.colliders[0].bounds.max, bench.colliders[0].bounds.max);
}

TEST_F(Models, MirroredTextStillReadsProperly) {
    const std::string sign = "text: L, height: 1, slot: ink, ";
    const ModelData mirrored =
        Bake("{mirror: x, shapes: [{" + sign + "facing: right, at: [1, 0, 0]}]}");
    // The upright of an L is on the reader's left, which is the other end on the other side.
    for (const ModelVertex& vertex : mirrored.parts[0].nearMeshes[0].vertices) {
        if (vertex.position.y > 0) {
            // At x = 1 the upright lies at negative z, and at x = -1 at positive z. A plain
            // reflection would keep the sign of z and leave the letter back to front.
            EXPECT_LT(vertex.position.x * vertex.position.z, 0);
        }
    }
}

TEST_F(Models, AMistakeIsReportedWithItsFileLineAndName) {
    // The wrong word must appear in the message. `sides` is a real key, but not one for a box.
    const std::pair<std::string, std::string> cases[] = {
        {"{box: 1, bevil: 0.1}", "bevil"},
        {"{box: 1, sides: 5}", "sides"},
        {"{cube: 1}", "cube"},
        {"{box: [1, hieght * 2, 1]}", "hieght"},
        {"{box: 1, colour: mauve}", "mauve"},
        {"{box: 1 / 0}", "1 / 0"},
        {"{box: 1, row: {cuont: 2}}", "cuont"},
        {"{panel: 1, facing: north}", "north"},
        {"{use: Nothing}", "Nothing"},
        {"{use: It, with: {size: 1}}", "size"},
        {"{use: It}", "uses itself"},
        {"{box: 1, collider: wall}", "wall"},
    };
    for (const auto& [item, name] : cases) {
        const std::string model = "\n    shapes:\n      - " + item;
        EXPECT_THAT([&] { Bake(model); }, testing::ThrowsMessage<ContentError>(
                                              AllOf(HasSubstr("Test.yaml:4:"), HasSubstr(name))));
    }
}

TEST_F(Models, APictureCanBeTheTextureOfAnother) {
    AddFile("Flags", R"(
pictures:
  Cloth:
    pixels: 8
    frame: [0, 1]
    lit: false
    shapes:
      - {panel: 4, facing: back, colour: '#0000FF'}
      - {panel: 1, facing: back, colour: '#FF0000'}
  Flag:
    like: Cloth
    frame: [-2, 2]
    textures: {cloth: Cloth}
    shapes: [{panel: 2, facing: back, slot: cloth, uv: {facing: back, size: 2}}]
)");
    const Bitmap flag = BakePicture(library, "Flag");
    // The frame is 4 metres over 8 pixels, so the panel of 2 metres covers four of them, 2 to 5.
    // One copy of the cloth spans it, red at one side and blue at the other. The corner lies
    // outside the panel and stays transparent.
    EXPECT_EQ(flag.At(2, 2), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(flag.At(2, 5), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(flag.At(0, 0).a, 0);
}

}  // namespace
}  // namespace kerbside::bake
