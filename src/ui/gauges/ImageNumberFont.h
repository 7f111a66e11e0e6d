#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class ImageNumberFontData;
class LayoutElement;
class Text;

/// Draws a short number with pictures, one to each child. Such a slot has a layout element, and an
/// image on its first child.
class ImageNumberFont : public Component {
public:
    Ref<ImageNumberFontData> fontData;
    Ref<Text> normalText;  ///< When set, it shows the text instead of the pictures.
    float limitWidth = 0;  ///< It scales itself down to this width; 0 for no limit.
    bool trimHead = true;  ///< Hides leading zeros.
    bool fillinfoFromRight = true;

    // The slots from left to right; found by GetItems unless they are given.
    std::vector<Ref<SceneObject>> elements;
    std::vector<Ref<LayoutElement>> layoutElements;
    std::vector<Ref<Image>> elementImages;

    float CurrentWidth = 0;
    Vec3 targetScale;

    static void Describe(TypeInfo<ImageNumberFont>& type);

    void OnEnable() override { ShowNormalText(true); }
    void OnDisable() override { ShowNormalText(false); }

    void SetText(const std::string& str);
    /// A text with more pictures than there are slots is logged, and loses those that do not fit.
    void FillInfo();
    /// Of the active slots.
    float GetWidth();

    /// Takes its children as the slots, and numbers their names.
    void GetItems();
    void GetLayoutElement();

private:
    void ShowNormalText(bool shown);
    void FillSlots();

    std::string _text;
};

}  // namespace kerbside
