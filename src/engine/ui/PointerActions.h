#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/PointerHandler.h"

namespace kerbside {

/// Lets content bind actions to presses on its object.
class PointerActions : public Component, public PointerHandler {
public:
    Event<> onDown;
    Event<> onUp;
    Event<> onClick;

    static void Describe(TypeInfo<PointerActions>& type);

    void OnPointerDown(const Pointer&) override { onDown.Raise(); }
    void OnPointerUp(const Pointer&) override { onUp.Raise(); }
    void OnPointerClick(const Pointer&) override { onClick.Raise(); }
};

/// Lets content bind actions to drags on its object.
class DragActions : public Component, public DragHandler {
public:
    Event<> onBegin;
    Event<> onDrag;
    Event<> onEnd;

    static void Describe(TypeInfo<DragActions>& type);

    void OnBeginDrag(const Pointer&) override { onBegin.Raise(); }
    void OnDrag(const Pointer&) override { onDrag.Raise(); }
    void OnEndDrag(const Pointer&) override { onEnd.Raise(); }
};

}  // namespace kerbside
