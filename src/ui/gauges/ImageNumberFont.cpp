/*
 * Shows a short text as a row of sprites, one to a child slot, or hands it to an ordinary label
 * when one is set. SetText stores the text and calls FillInfo, which finds the slots if needed,
 * fills them, and then fits the row to the width limit. `elements`, `elementImages` and
 * `layoutElements` are parallel lists, matched by index.
 */
#include "ui/gauges/ImageNumberFont.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "ui/gauges/ImageNumberFontData.h"

namespace kerbside {

void ImageNumberFont::Describe(TypeInfo<ImageNumberFont>& type) {
    type.Field("fontData", &ImageNumberFont::fontData)
        .Field("_text", &ImageNumberFont::_text)
        .Field("normalText", &ImageNumberFont::normalText)
        .Field("limitWidth", &ImageNumberFont::limitWidth)
        .Field("trimHead", &ImageNumberFont::trimHead)
        .Field("fillinfoFromRight", &ImageNumberFont::fillinfoFromRight)
        .Field("elements", &ImageNumberFont::elements)
        .Field("layoutElements", &ImageNumberFont::layoutElements)
        .Field("elementImages", &ImageNumberFont::elementImages)
        .Property("CurrentWidth", &ImageNumberFont::CurrentWidth)
        .Method("SetText", &ImageNumberFont::SetText)
        .Method("FillInfo", &ImageNumberFont::FillInfo)
        .Method("GetItems", &ImageNumberFont::GetItems)
        .Method("GetLayoutElement", &ImageNumberFont::GetLayoutElement)
        .Method("GetWidth", &ImageNumberFont::GetWidth);
}

void ImageNumberFont::SetText(const std::string& str) {
    _text = str;
    FillInfo();
}

void ImageNumberFont::FillInfo() {
    if (normalText) {
        normalText->text = _text;
        for (const Ref<SceneObject>& slot : elements) slot->SetActive(false);
        return;
    }
    if (!fontData) return;
    // Slots are searched for only when there are none or the two lists differ in length; children
    // added later need a call to GetItems.
    if (elements.empty() || elementImages.size() != elements.size()) GetItems();
    FillSlots();

    for (size_t i = 0; trimHead && i + 1 < _text.size() && i < elements.size() && _text[i] == '0';
         ++i) {
        elements[i]->SetActive(false);
    }
    if (limitWidth > 0) {
        // GetWidth runs first and sets the `CurrentWidth` that the division uses. A row 150 wide
        // with a limit of 100 is scaled to two thirds, and one that fits goes back to 1. Slots
        // must be switched on or off before this, as hidden ones add no width.
        targetScale = Vec3(GetWidth() > limitWidth ? limitWidth / CurrentWidth : 1);
        GetTransform().SetLocalScale(targetScale);
    }
}

void ImageNumberFont::FillSlots() {
    const auto elementImageTargetSprites = fontData->GetSourceSprite(_text);
    // Filling from the right shifts the pictures by the spare slots: with five slots and three
    // pictures, slot 2 takes picture 0 and slot 4 picture 2. With two slots for three pictures the
    // shift is -1, so the first picture is lost; filling from the left loses the last.
    const int spareSlots = std::ssize(elements) - std::ssize(elementImageTargetSprites);
    if (spareSlots < 0) Log::Warning("{} has too few slots for {}", Path(), _text);

    for (int slot = 0; slot < std::ssize(elements); ++slot) {
        Image& image = *elementImages[slot];
        image.sprite = ImageNumberFontData::GetSourceSprite(
            elementImageTargetSprites, fillinfoFromRight ? slot - spareSlots : slot);
        image.SetNativeSize();
        elements[slot]->SetActive(image.sprite != nullptr);
    }
}

float ImageNumberFont::GetWidth() {
    CurrentWidth = 0;
    for (const Ref<LayoutElement>& slot : layoutElements) {
        if (slot && slot->GetObject().IsActive()) CurrentWidth += slot->minWidth;
    }
    return CurrentWidth;
}

void ImageNumberFont::GetItems() {
    elements.clear();
    elementImages.clear();
    for (const Ref<Transform>& slot : GetTransform().Children()) {
        const Ref<Transform> picture = slot->Child(0);
        // Children without a picture are passed over in both lists, which keeps the indices
        // matched.
        if (!picture || !picture->GetComponent<Image>()) continue;
        elements.emplace_back(slot->GetObject());
        elementImages.push_back(picture->GetComponent<Image>());
        slot->GetObject().SetName(fmt::format("Element{}", elements.size()));
    }
    GetLayoutElement();
}

void ImageNumberFont::GetLayoutElement() {
    layoutElements.clear();
    for (const Ref<SceneObject>& slot : elements) {
        // A slot without a layout element still gets an entry, a null one, which GetWidth skips.
        layoutElements.push_back(slot->GetComponent<LayoutElement>());
    }
}

void ImageNumberFont::ShowNormalText(bool shown) {
    if (normalText) normalText->GetObject().SetActive(shown);
}

}  // namespace kerbside
