/*
 * Declares a tab button that reports clicks with itself as the argument, so that a listener can
 * find the tab it belongs to.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace kerbside {

class Image;
class Text;

/// The button of one tab of the more-games window.
class PromotMoregameTapButton : public Component {
public:
    using PromotMoregameTapButtonEvent = Event<Ref<Object>>;  ///< Gives the button.

    PromotMoregameTapButtonEvent onClickEvent;
    Ref<Image> stateImage;
    Asset<Sprite> onStateSprite;
    Asset<Sprite> offStateSprite;
    Ref<Text> stateLable;
    // Both colours start white, so the label looks the same in either state until content sets
    // them.
    Colour onStateLableColor = colours::white;
    Colour offStateLableColor = colours::white;

    static void Describe(TypeInfo<PromotMoregameTapButton>& type);

    void InvokeClickEvent() { onClickEvent.Raise(this); }
    void SetButtonStateView(bool flag);
};

}  // namespace kerbside
