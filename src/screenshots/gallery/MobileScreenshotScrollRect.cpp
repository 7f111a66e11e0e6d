#include "screenshots/gallery/MobileScreenshotScrollRect.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void MobileScreenshotScrollRect::Describe(TypeInfo<MobileScreenshotScrollRect>& type) {
    type.Field("onBeginDragEvent", &MobileScreenshotScrollRect::onBeginDragEvent)
        .Field("onDragEvent", &MobileScreenshotScrollRect::onDragEvent)
        .Field("onEndDragEvent", &MobileScreenshotScrollRect::onEndDragEvent);
}

void MobileScreenshotScrollRect::OnBeginDrag(const Pointer& pointer) {
    if (drag.Begin(pointer)) onBeginDragEvent.Raise();
}

void MobileScreenshotScrollRect::OnEndDrag(const Pointer& pointer) {
    if (drag.End(pointer)) onEndDragEvent.Raise();
}

}  // namespace kerbside
