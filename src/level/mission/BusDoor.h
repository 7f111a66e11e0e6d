#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Slides a vehicle's door open for as long as the level's clock waits for people to walk.
class BusDoor : public Component {
public:
    Vec3 slide{0.12f, 0, -0.9f};  ///< From closed to open.
    float slideTime = 0.5f;

    static void Describe(TypeInfo<BusDoor>& type);

    void OnStart() override;
    void OnFrame() override;

private:
    Vec3 closed;
    bool isOpen = false;
};

}  // namespace kerbside
