#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/LayerMask.h"
#include "playtest/driver/ObstacleMap.h"

namespace kerbside {
class Collider;
}

namespace kerbside::playtest {

/// Looks down on places: one is blocked when it has no ground, or something stands on that. What
/// stands in each patch of the ground is found once a plan, since most of a plan's places lie
/// close, and compared with what stood there at the last plan.
class Survey : public ObstacleMap::Ground {
public:
    bool IsBlocked(Vec2 place) override;
    bool HasChanged(glm::ivec2 patch) override;

private:
    /// Of a collider that a ray down a patch may meet, what tells whether a place is blocked.
    struct Seen {
        std::uint32_t poseVersion;
        int layer;
        bool isInTheWay;

        bool operator==(const Seen&) const = default;
    };
    struct Patch {
        /// Those near the patch that are ground or in the way, in the order found.
        std::vector<Ref<Collider>> colliders;
        std::vector<Seen> seen;  ///< Of each of `colliders`.
        /// Something here is on a body or is a character, whose shape follows the physics rather
        /// than its pose.
        bool stirs = true;
    };

    Patch& At(glm::ivec2 patch);
    /// Whether one of the patch's colliders stands in the way, as it did when the patch was
    /// checked.
    bool Blocks(const Patch& patch, const Collider& collider) const;

    LayerMask ground = LayerMask::Of({"Ground"});
    /// By the patch's column and row, packed into one number.
    std::unordered_map<std::uint64_t, Patch> patches;
    // Places are mostly asked about in runs within one patch.
    Patch* recent = nullptr;
    glm::ivec2 recentPatch{0};
};

}  // namespace kerbside::playtest
