/*
 * Encodes a small model and decodes it again, then checks that cut-off or inconsistent data is
 * refused. Both tests start from the same one-part model.
 */
#include <gtest/gtest.h>

#include "engine/geometry/ModelData.h"

namespace kerbside {
namespace {

// The far meshes are present but empty, which decoding must keep apart from having none at all.
ModelData Gate() {
    SubMesh bar{.slot = "paint", .translucent = true, .indices = {0, 1, 2}};
    bar.vertices = {{}, {.position = {0, 1, 0}}, {.colour = {1, 2, 3, 4}, .glow = 0.5f}};
    return {{{.name = "Arm",
              .pivot = {1, 2, 3},
              .nearMeshes = {bar},
              .farMeshes = std::vector<SubMesh>()}}};
}

TEST(ModelData, SurvivesEncoding) {
    const auto model = ModelData::Decode(Gate().Encode());
    ASSERT_TRUE(model && model->FindPart("Arm"));
    const ModelPart& arm = *model->FindPart("Arm");
    EXPECT_EQ(arm.pivot, glm::vec3(1, 2, 3));
    EXPECT_TRUE(arm.farMeshes && arm.farMeshes->empty());
    EXPECT_EQ(arm.nearMeshes.at(0).vertices.at(2).colour, glm::u8vec4(1, 2, 3, 4));
    // Encoding the decoded model again also covers the fields not compared one by one.
    EXPECT_EQ(model->Encode(), Gate().Encode());
}

TEST(ModelData, RefusesADamagedFile) {
    const std::string bytes = Gate().Encode();
    for (size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_FALSE(ModelData::Decode(bytes.substr(0, length))) << length;
    }
    ModelData stray = Gate();
    // The mesh has three vertices, so 2 is the highest valid index and 3 is just past the end.
    stray.parts[0].nearMeshes[0].indices[1] = 3;
    EXPECT_FALSE(ModelData::Decode(stray.Encode()));
}

}  // namespace
}  // namespace kerbside
