#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/math/Colour.h"

namespace kerbside {

struct TreeInstance {
    Vec3 position;  ///< In fractions of the terrain's size.
    int prototypeIndex = 0;
    float widthScale = 1;
    float heightScale = 1;
    float rotation = 0;  ///< Yaw, in degrees.
    Colour colour;

    static void Describe(TypeInfo<TreeInstance>& type);

    /// One without a size only marks where a tree stood.
    bool IsStanding() const { return widthScale > 0 && heightScale > 0; }
};

/// Level ground whose trees are data: it plants a child for each. Its object's position is its
/// corner, and brings the ground's own model and collider.
class Terrain : public Component {
public:
    Vec3 size{100, 1, 100};
    std::vector<Template> treePrototypes;

    static void Describe(TypeInfo<Terrain>& type);

    const std::vector<TreeInstance>& Trees() const { return trees; }
    void SetTrees(std::vector<TreeInstance> value);
    Vec3 PositionOf(const TreeInstance& tree) const;
    float GroundHeight() const { return GetTransform().Position().y; }

    void OnCreate() override { Plant(); }

private:
    void Plant();

    std::vector<TreeInstance> trees;
    Ref<SceneObject> wood;
};

}  // namespace kerbside
