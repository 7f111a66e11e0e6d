#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class NPCPersonControl;

/// On a vehicle's "ParkCube": how people get in, and the escort that travels with it.
class BusRoadInfo : public Component {
public:
    /// The way in. The last point is inside, and the one before it outside the door.
    std::vector<Ref<Transform>> list;
    std::vector<Ref<Transform>> NPCPosition;  ///< Where extra guards stand.

    std::vector<Ref<NPCPersonControl>> NPCs;  ///< The extra guards.
    Ref<NPCPersonControl> nowPresent;
    Ref<NPCPersonControl> nowGuard1;
    Ref<NPCPersonControl> nowGuard2;

    static void Describe(TypeInfo<BusRoadInfo>& type);

    /// Does nothing on a vehicle without a BusDoor.
    void SetDoorOpen(bool open);
};

}  // namespace kerbside
