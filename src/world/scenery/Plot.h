#pragma once

#include <random>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Resources.h"
#include "engine/math/Bounds.h"
#include "world/scenery/Footprint.h"

namespace kerbside {

class Model;
class Polyline;
class RoadLayout;
class Transform;
struct Planting;

/// The ground of a tile while it is being planted. It keeps things off the road, within the tile
/// and apart, and plants a tile the same way whenever it lies in the same place.
class Plot {
public:
    /// What is planted goes below `bed`, which shares the tile's space.
    Plot(const Transform& tile, Transform& bed, std::string modelFolder);

    void Plant(const Planting& planting);

private:
    struct Specimen {
        Asset<Model> model;
        float scale = 1;
        Bounds claim;  ///< The ground that it takes, around its origin.
    };

    void PlantRow(const Planting& planting, const Polyline& kerb);
    void Scatter(const Planting& planting);
    Specimen Choose(const Planting& planting);
    /// Returns whether there was room.
    bool TryPlace(const Planting& planting, const Specimen& specimen, Vec3 position, float yaw);
    bool HasRoom(const Footprint& footprint, float fromKerb) const;
    float Draw(float low, float high);

    Transform& bed;
    std::string modelFolder;
    Ref<RoadLayout> road;
    std::vector<Footprint> taken;
    size_t lastChoice = 0;
    std::mt19937 chance;
};

}  // namespace kerbside
