/*
 * Gives a tab button its on or off look by swapping a sprite and a label colour; clicks go out
 * through an event.
 */
#include "promotion/window/PromotMoregameTapButton.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kerbside {

void PromotMoregameTapButton::Describe(TypeInfo<PromotMoregameTapButton>& type) {
    using Self = PromotMoregameTapButton;
    type.Field("onClickEvent", &Self::onClickEvent)
        .Field("stateImage", &Self::stateImage)
        .Field("onStateSprite", &Self::onStateSprite)
        .Field("offStateSprite", &Self::offStateSprite)
        .Field("stateLable", &Self::stateLable)
        .Field("onStateLableColor", &Self::onStateLableColor)
        .Field("offStateLableColor", &Self::offStateLableColor)
        .Method("InvokeClickEvent", &Self::InvokeClickEvent)
        .Method("SetButtonStateView", &Self::SetButtonStateView);
}

// Changes the look and nothing else: no event is raised, so the window can call it while changing
// tabs. The image and the label are each optional.
void PromotMoregameTapButton::SetButtonStateView(bool flag) {
    if (stateImage) stateImage->sprite = flag ? onStateSprite : offStateSprite;
    if (stateLable) stateLable->colour = flag ? onStateLableColor : offStateLableColor;
}

}  // namespace kerbside
