#pragma once

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Material;

/// The arrow that points the way. It tilts so that it is never seen edge on, and hides near its
/// goal.
class MissionArrow : public Component {
public:
    Ref<Transform> target;  ///< Where the arrow sits; it is tilted for a viewer who faces this way.
    Asset<Material> arrowMat;
    float value1 = 15;  ///< Degrees of pitch when it points ahead or back.
    float value2 = 20;  ///< Degrees of roll when it points sideways.
    bool show = true;

    Ref<Transform> lookTarget;
    Vec3 angleOffset;

    static void Describe(TypeInfo<MissionArrow>& type);

    void OnLateFrame() override;

    void ChangeColor(Colour color);
};

}  // namespace kerbside
