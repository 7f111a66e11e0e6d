#pragma once

#include <string>

#include "engine/input/VirtualInput.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace kerbside {

/// An on-screen wheel that a finger turns and that springs back. It feeds a joystick axis, with a
/// clockwise turn positive.
class SteeringWheel : public Component, public PointerHandler, public DragHandler {
public:
    float m_MaxSteerAngle = 180;  ///< Degrees either way.
    float m_BackSpeed = 720;      ///< Degrees a second.
    std::string axisName = "Vertical";

    static void Describe(TypeInfo<SteeringWheel>& type);

    /// The degrees anticlockwise from `p0` to `p1`, from -180 to 180.
    static float GetAngleDir(Vec2 p0, Vec2 p1);

    void OnEnable() override { valueAxis.Register(Registry::Joystick, axisName); }
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { isDraging = false; }
    void OnDrag(const Pointer& pointer) override;

private:
    Vec2 DirectionTo(const Pointer& pointer) const;

    Vec2 oldDir;
    float zAngle = 0;  ///< Degrees anticlockwise.
    bool isDraging = false;
    VirtualAxis valueAxis;
};

}  // namespace kerbside
