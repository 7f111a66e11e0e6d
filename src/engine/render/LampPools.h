#pragma once

#include <bitset>

#include "engine/image/Bitmap.h"
#include "engine/math/Bounds.h"
#include "engine/render/View.h"

namespace kerbside {

/// The light of point lamps as seen from above, around a camera. It lets any number of street
/// lamps shine for the price of one texture.
class LampPools {
public:
    static constexpr int resolution = 256;
    static constexpr float side = 256;     ///< Metres.
    static constexpr float height = 64;    ///< Metres that the picture's alpha spans.
    static constexpr float brightest = 2;  ///< The light that a full channel stands for.

    /// Covers the ground ahead of the camera.
    explicit LampPools(const View& camera);

    void Add(Vec3 position, float range, Vec3 light);

    /// Whether any lamp's pool may touch what lies within `bounds`, seen from above.
    bool Reach(const Bounds& bounds) const;

    Vec3 corner;     ///< The lowest x, y and z covered.
    Bitmap picture;  ///< Light, and in alpha the height of the lamp; empty without lamps.

private:
    static constexpr int cellsAcross = 16;
    static constexpr int texelsInCell = resolution / cellsAcross;

    /// Squares of the picture that some pool touches, row by row.
    std::bitset<cellsAcross * cellsAcross> litCells;
};

}  // namespace kerbside
