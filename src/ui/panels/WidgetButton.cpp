/*
 * Turns a click into a push or a pop on the panel stack, after an optional delay. The click only
 * schedules OnButtonClick, which looks at the stack when the delay has passed. Apart from clicks,
 * each frame marks the state item as chosen or not from the same check.
 */
#include "ui/panels/WidgetButton.h"

#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "ui/buttons/ThreeStateButton.h"
#include "ui/panels/WidgetManager.h"

namespace kerbside {

using Zolvi::Widget::WidgetManager;

void WidgetButton::Describe(TypeInfo<WidgetButton>& type) {
    type.Field("togglePushAndPopClick", &WidgetButton::togglePushAndPopClick)
        .Field("actionDelayTime", &WidgetButton::actionDelayTime)
        .Field("button", &WidgetButton::button)
        .Field("widgetStateItem", &WidgetButton::widgetStateItem)
        .Field("widgetData", &WidgetButton::widgetData)
        .Method("OnButtonClickWithDelay", &WidgetButton::OnButtonClickWithDelay)
        .Method("OnButtonClick", &WidgetButton::OnButtonClick)
        .Method("OnPushClick", &WidgetButton::OnPushClick)
        .Method("OnPopClick", &WidgetButton::OnPopClick);
}

void WidgetButton::OnStart() {
    // A button assigned beforehand takes precedence over the object's own.
    if (!button) button = GetComponent<Button>();
    if (button) button->onClick.Listen(this, [this] { OnButtonClickWithDelay(); });
}

void WidgetButton::OnFrame() {
    if (widgetStateItem) widgetStateItem->SetChoosed(CheckTopWidget(widgetData.id));
}

bool WidgetButton::CheckTopWidget(Zolvi::Widget::WidgetName id) {
    const Ref<WidgetManager> stack = WidgetManager::Instance();
    return stack && stack->CheckTopWidget(id);
}

void WidgetButton::OnButtonClickWithDelay() {
    // Clicks are not merged: two within the delay lead to two separate calls of OnButtonClick.
    tween::DelayedCall(this, actionDelayTime, [this] { OnButtonClick(); });
}

void WidgetButton::OnButtonClick() {
    // A panel that is open beneath another is not on top, so a click pushes it instead of popping.
    if (togglePushAndPopClick && CheckTopWidget(widgetData.id)) {
        OnPopClick();
    } else {
        OnPushClick();
    }
}

// Pops whatever is on top without comparing it with widgetData.id; OnButtonClick makes that
// comparison beforehand.
void WidgetButton::OnPopClick() {
    const Ref<WidgetManager> stack = WidgetManager::Instance();
    if (stack && stack->nowStackSize() > 0) stack->Pop(true);
}

}  // namespace kerbside
