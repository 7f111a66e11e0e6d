/*
 * Holds what the garage's carousel cells share: the lock, the icon and the glide that follows a
 * tap. The derived cell supplies JumpOver, which runs at the end of the glide.
 */
#include "frontend/garage/CarouselCell.h"

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"

namespace kerbside {

void CarouselCell::Describe(TypeInfo<CarouselCell>& type) {
    type.Field("view", &CarouselCell::view)
        .Field("lockObj", &CarouselCell::lockObj)
        .Property("number", &CarouselCell::number)
        .Method("SetLock", &CarouselCell::SetLock);
}

void CarouselCell::SetLock(bool isLock) {
    lockObj->SetActive(isLock);
}

void CarouselCell::GlideToMiddle() {
    // Kept because the list may hand this cell to another record during the glide, which
    // overwrites `number`.
    _number = number;
    // The list is moved by its first cell: for index 12 with a centre of 2 it goes to 10, which
    // leaves 12 in the middle.
    list->GlideTo(dataIndex - list->centerNumber, 0.2f, this, [this] { JumpOver(); });
}

void CarouselCell::ShowIcon(const std::string& path) {
    view->overrideSprite = Resources::Load<Sprite>(path);
    view->SetNativeSize();
}

}  // namespace kerbside
