/*
 * Keeps the look of a tab in step with its selection. SetChoosed and SetLight each work a
 * different switch on the badge, so they can be called in either order without undoing each other.
 */
#include "ui/buttons/ThreeStateButton.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace kerbside {

void ThreeStateButton::Describe(TypeInfo<ThreeStateButton>& type) {
    type.Field("_button", &ThreeStateButton::_button)
        .Field("redPoint", &ThreeStateButton::redPoint)
        .Field("selectedObj", &ThreeStateButton::selectedObj)
        .Field("choosed", &ThreeStateButton::choosed)
        .Field("hideNomalImage", &ThreeStateButton::hideNomalImage)
        .Method("SetChoosed", &ThreeStateButton::SetChoosed)
        .Method("SetLight", &ThreeStateButton::SetLight)
        .Method("SetResPoint", &ThreeStateButton::SetResPoint)
        .Method("Reset", &ThreeStateButton::Reset);
}

void ThreeStateButton::SetChoosed(bool setChoosed) {
    if (selectedObj) selectedObj->SetActive(setChoosed);
    // This switches the image component, while SetLight switches its object, and the badge shows
    // only when both are on. A badge lit during selection therefore appears at the next
    // SetChoosed(false).
    if (redPoint) redPoint->SetEnabled(!setChoosed);
    choosed = setChoosed;

    const Ref<Image> face = hideNomalImage && _button ? _button->GetComponent<Image>() : nullptr;
    // Deselecting writes plain white, so any other tint on the button's image is lost when
    // hideNomalImage is set.
    if (face) face->colour = setChoosed ? colours::clear : colours::white;
}

void ThreeStateButton::SetLight(bool isLight) {
    if (redPoint) redPoint->GetObject().SetActive(isLight);
}

void ThreeStateButton::Reset() {
    _button = GetComponent<Button>();
    const Ref<SceneObject> badge = GetObject().FindChild("RedPoint");
    redPoint = badge ? badge->GetComponent<Image>() : nullptr;
    selectedObj = GetObject().FindChild("SelectedImage");
}

}  // namespace kerbside
