#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"

namespace kerbside {
class CarParkGameRule;
}

namespace kerbside::playtest {

/// Whether the player can see the middle of their vehicle. It follows the sight from the camera to
/// the vehicle's middle through the triangles that the scenery draws, not through any collider, so
/// it holds the camera to what a player sees.
class Sightline {
public:
    struct Sight {
        bool middleCovered = false;
        /// Of the middle and four points around it, half-way to the vehicle's outline as seen.
        int pointsCovered = 0;
        Ref<MeshRenderer> cover;  ///< What hides the middle.
        bool fromInside = false;  ///< The camera is within it.
    };

    /// False while there is no level vehicle under control, or no camera.
    static bool IsMeasurable();
    /// What buildings, props and plants hide of the vehicle now; nothing when not measurable.
    Sight Look();

private:
    struct Cover {
        Ref<MeshRenderer> renderer;  ///< The nearest to the camera.
        bool fromInside = false;
    };
    Cover CoverOf(Vec3 eye, Vec3 aim, float nearClip) const;
    /// The renderers that count as scenery, gathered again for each level.
    void Gather();

    const CarParkGameRule* rule = nullptr;
    std::vector<Ref<MeshRenderer>> scenery;
};

}  // namespace kerbside::playtest
