#pragma once

#include <vector>

#include "world/tools/Terrain.h"

namespace kerbside {

/// Fells the tree of the scene's terrain that the player clicks on from close by.
class TerrainChange : public Component {
public:
    Template FallingTreePrefab;
    std::vector<TreeInstance> TreeInstances;  ///< Read from the terrain once, at the start.

    static void Describe(TypeInfo<TerrainChange>& type);

    void OnStart() override;
    void OnFrame() override;

private:
    /// Where the pointer touches one of the terrain's trees, if it does.
    std::optional<Vec3> TouchedPoint() const;
    /// Returns whether any tree was left to fell.
    bool FellNearest(Vec3 point);

    Ref<Terrain> terrain;
};

}  // namespace kerbside
