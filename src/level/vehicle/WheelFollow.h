#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class WheelCollider;

/// Keeps a visible wheel at its wheel collider's hub.
class WheelFollow : public Component {
public:
    Ref<WheelCollider> wheel;

    static void Describe(TypeInfo<WheelFollow>& type);

    void OnFrame() override;
};

}  // namespace kerbside
