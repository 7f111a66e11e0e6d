#include "screenshots/gallery/MobileScreenshotElement.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screenshots/gallery/MobileScreenshotScrollView.h"

namespace kerbside {

void MobileScreenshotElement::Describe(TypeInfo<MobileScreenshotElement>& type) {
    using Self = MobileScreenshotElement;
    type.Field("image", &Self::image)
        .Field("scrollView", &Self::scrollView)
        .Field("emptyColor", &Self::emptyColor)
        .Method("Reset", &Self::Reset)
        .Method("ReLoad", &Self::ReLoad)
        .Method("Clear", &Self::Clear);
}

void MobileScreenshotElement::OnCreate() {
    if (!image) Reset();
}

void MobileScreenshotElement::Reset() {
    image = GetComponent<Image>();
}

void MobileScreenshotElement::Load(const SharedScreenshot& targetData) {
    const bool upToDate = ScreenshotData::Equals(data, targetData) &&
                          (!targetData || image->sprite == targetData->sprite);
    if (upToDate) return;
    data = targetData;
    ReLoad();
}

void MobileScreenshotElement::ReLoad() {
    Clear();
    if (ScreenshotData::IsNullOrEmpty(data)) return;
    image->sprite = data->Load();
    if (image->sprite) image->colour = colours::white;
}

void MobileScreenshotElement::Clear() {
    image->sprite = nullptr;
    image->colour = emptyColor;
}

float MobileScreenshotElement::Width() const {
    return RectOf(*image).Size().x;
}

float MobileScreenshotElement::Position() const {
    return GetTransform().LocalPosition().x;
}

void MobileScreenshotElement::SetPosition(float x) {
    Vec3 positionVector = GetTransform().LocalPosition();
    positionVector.x = x;
    GetTransform().SetLocalPosition(positionVector);
}

bool MobileScreenshotElement::ShowedFlag() const {
    const RectTransform& picture = RectOf(*image);
    const float distance = std::abs(picture.Position().x - scrollView->showPosition->Position().x);
    return distance <= Width() * picture.Scale().x / 2;
}

}  // namespace kerbside
