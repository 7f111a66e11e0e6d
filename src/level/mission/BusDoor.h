#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// A vehicle's sliding door. Stops open it through the vehicle's BusRoadInfo.
class BusDoor : public Component {
public:
    Vec3 slide{0.12f, 0, -0.9f};  ///< From closed to open.
    float slideTime = 0.5f;

    static void Describe(TypeInfo<BusDoor>& type);

    void OnStart() override;

    void SetOpen(bool open);
    /// The notification with which a stop for a pair ends.
    void BusPeopleGoInOver() { SetOpen(false); }

private:
    Vec3 closed;
    bool isOpen = false;
};

}  // namespace kerbside
