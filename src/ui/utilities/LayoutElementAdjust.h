#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class LayoutElement;

/// Designers' operations that size a layout element after an image.
class LayoutElementAdjust : public Component {
public:
    Ref<LayoutElement> targetLayoutElement;
    Ref<Image> targetImage;
    Vec2 rectAdjustValue;  ///< Added to the image's size.

    static void Describe(TypeInfo<LayoutElementAdjust>& type);

    /// Does both of the others.
    void Reset();
    /// Takes the layout element and the image beside it.
    void GetElement();
    /// Sets the minimum and preferred sizes, in whole units.
    void SetPerfectLayoutElement();
};

}  // namespace kerbside
