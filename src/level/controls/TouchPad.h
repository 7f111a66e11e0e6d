#pragma once

#include "engine/input/VirtualInput.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace kerbside {

/// Feeds the axes "TX" and "TY" with the speed of a drag across its object, in pixels a second.
class TouchPad : public Component, public DragHandler {
public:
    Registry registry = Registry::Joystick;

    static void Describe(TypeInfo<TouchPad>& type);

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDrag(const Pointer& pointer) override { dragged += pointer.delta; }

private:
    VirtualAxis across;
    VirtualAxis upward;
    Vec2 dragged;  ///< Since the last frame.
};

}  // namespace kerbside
