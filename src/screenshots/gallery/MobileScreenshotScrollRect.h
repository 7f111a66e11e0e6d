#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/DragTracker.h"

namespace kerbside {

/// Reports the drags on the gallery's strip. Like the scroll view beside it, it follows one finger.
class MobileScreenshotScrollRect : public Component, public DragHandler {
public:
    Event<> onBeginDragEvent;
    Event<> onDragEvent;
    Event<> onEndDragEvent;

    static void Describe(TypeInfo<MobileScreenshotScrollRect>& type);

    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer&) override { onDragEvent.Raise(); }
    void OnEndDrag(const Pointer& pointer) override;

private:
    DragTracker drag;
};

}  // namespace kerbside
