#pragma once

#include "core/NotificationCenter.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// A camera pivot that the joystick axes "TX" and "TY" swing round a showpiece.
class CameraTouchCtrl : public Component {
public:
    float speed = 0.5f;  ///< Degrees a second for each unit of an axis, on a screen 1280 wide.
    Vec3 angle;          ///< Where it is heading; as authored, where it starts.
    Vec3 nowAngle;
    float scale = 0;
    bool useAutoRota = true;  ///< It also turns slowly by itself.

    static void Describe(TypeInfo<CameraTouchCtrl>& type);

    /// Swings back to the start, by less than one turn.
    void ResetCamera(const NotificationCenter::Notification& note);

    void OnStart() override;
    void OnFrame() override;

private:
    Vec3 oldAngle;
};

}  // namespace kerbside
