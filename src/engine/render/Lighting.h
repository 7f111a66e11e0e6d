#pragma once

#include <optional>
#include <vector>

#include "engine/render/LampPools.h"
#include "engine/render/View.h"

namespace kerbside {

/// How one camera's view is lit.
struct Lighting {
    static constexpr int maxSpots = 2;

    struct Spot {
        Vec3 position;
        Vec3 direction;
        Vec3 light;
        float range = 1;
        float angle = 1;  ///< Degrees across the cone.
    };

    explicit Lighting(const View& camera) : pools(camera) {}

    Vec3 toSun{0, 1, 0};
    Vec3 sunlight;
    Vec3 skyLight{0.7f};
    Vec3 groundLight{0.55f};
    float night = 0;

    std::optional<View> shadowView;
    float shadowTexel = 0;  ///< Metres.

    Colour fogColour;
    Vec4 fogPlane;  ///< dot(fogPlane, point) runs from 0 to 1 through the fog.

    std::vector<Spot> spots;
    LampPools pools;

    bool SpotsReach(const Bounds& bounds) const;
    /// How far into the fog the nearest part of `bounds` lies: from 1 on, the fog hides all but
    /// its outline.
    float FogDepth(const Bounds& bounds) const;
};

/// Lights a camera's view with the scene's atmosphere and lights. `shadowSide` is the width of the
/// shadow map in texels.
Lighting GatherLighting(const View& camera, int shadowSide);

}  // namespace kerbside
