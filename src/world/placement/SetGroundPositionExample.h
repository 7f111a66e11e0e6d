#pragma once

#include "world/placement/GroundSettler.h"

namespace kerbside {

/// Which ground counts: that at or above the probed position, at or below it, or any.
enum class GroundPositionType { Higher, Lower, Both };

/// Settles an object on solid ground, and can lean it with the slope. With no ground within reach
/// it only gets its lift.
class SetGroundPositionExample : public GroundSettler {
public:
    struct Ground {
        Vec3 position;           ///< The probed position when there is no ground.
        Vec3 normal;             ///< Zero when there is none.
        Ref<Collider> collider;  ///< None when there is none.
    };

    bool setUpDirection = false;    ///< Its up axis follows the ground's normal.
    bool checkGroudObject = false;  ///< Ground that has a `SetGroundPosition` settles first.
    GroundPositionType positionType = GroundPositionType::Both;

    static void Describe(TypeInfo<SetGroundPositionExample>& type);

    /// The highest solid ground of that type within `detectOffset` of the position.
    static Ground GetGroundPosition(Vec3 sourcePosition, int detectOffset, LayerMask layerMask,
                                    GroundPositionType groundType);
    /// With `setUpDirection`, it also leans the component's own object.
    Ground GetGroundPosition(Vec3 sourcePosition, GroundPositionType groundType);
    void SetTOGround() override;
};

}  // namespace kerbside
