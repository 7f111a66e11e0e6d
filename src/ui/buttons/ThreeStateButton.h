#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Button;
class Image;

/// A tab that can be selected, and that can call for attention with a badge while it is not.
class ThreeStateButton : public Component {
public:
    Ref<Button> _button;
    Ref<Image> redPoint;           ///< The badge; optional.
    Ref<SceneObject> selectedObj;  ///< Shown while it is selected.
    bool choosed = false;
    bool hideNomalImage = false;  ///< The button's own image is transparent while it is selected.

    static void Describe(TypeInfo<ThreeStateButton>& type);

    void SetChoosed(bool setChoosed);
    /// A lit badge stays out of sight for as long as the button is selected.
    void SetLight(bool isLight);
    void SetResPoint(bool setEnable) { SetLight(setEnable); }

    /// A designer's operation: takes its own button, and the children RedPoint and SelectedImage.
    void Reset();
};

}  // namespace kerbside
