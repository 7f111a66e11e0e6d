/*
 * Turns the open stack into a list of push requests and later replays it. CacheWidgets reads each
 * panel from the top down and pops it, and PushCacheWidgets hands the list to WidgetManager. The
 * list is static, so all buttons share it and one can restore what another put aside.
 */
#include "ui/panels/WidgetPopAndCacheButton.h"

#include "engine/base/Log.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/panels/WidgetManager.h"

namespace kerbside {

using Zolvi::Widget::WidgetManager;

void WidgetPopAndCacheButton::Describe(TypeInfo<WidgetPopAndCacheButton>& type) {
    type.Field("button", &WidgetPopAndCacheButton::button)
        .Method("OnButtonClick", &WidgetPopAndCacheButton::OnButtonClick)
        .Method("CacheWidgets", &WidgetPopAndCacheButton::CacheWidgets)
        .Method("PushCacheWidgets", &WidgetPopAndCacheButton::PushCacheWidgets);
}

void WidgetPopAndCacheButton::OnStart() {
    if (!button) button = GetComponent<Button>();
    if (button) button->onClick.Listen(this, [this] { OnButtonClick(); });
}

void WidgetPopAndCacheButton::OnButtonClick() {
    // The list itself is the toggle: a click with no panel open stores nothing, so the next click
    // caches again.
    if (cacheWidgets->empty()) {
        CacheWidgets();
    } else {
        PushCacheWidgets();
    }
}

void WidgetPopAndCacheButton::CacheWidgets() {
    if (!cacheWidgets->empty()) {
        Log::Error("Already Cache widgets before, Please push it before cache widgets again");
    }
    const Ref<WidgetManager> stack = WidgetManager::Instance();
    if (!stack) return;

    stack->ClearNullItems();
    while (const auto top = stack->GetTopWidget()) {
        // lastInteractive describes the panel beneath the pushed one, so it is read from index 1,
        // and before Pop shows that panel again.
        const auto below = stack->GetWidget(1);
        const Ref<CanvasGroup> group = below ? below->CanvasGroup() : nullptr;
        // Inserting at the front reverses the walk: a stack of C over B over A is stored as A, B,
        // C, the order in which it must be pushed.
        cacheWidgets->insert(cacheWidgets->begin(),
                             {.id = top->Id(),
                              .isPlayHideTween = false,
                              .lastActive = true,
                              .lastInteractive = group && group->interactable,
                              .firstChild = top->GetTransform().SiblingIndex() == 0});
        stack->Pop(false);
    }
}

bool WidgetPopAndCacheButton::CheckPushCacheWidgets(bool pushCache) {
    const Ref<WidgetManager> stack = WidgetManager::Instance();
    // Worked out before the push below, which empties the list and fills the stack.
    const bool waiting = !cacheWidgets->empty() && stack && stack->nowStackSize() == 0;
    if (pushCache) PushCacheWidgets();
    return waiting;
}

void WidgetPopAndCacheButton::PushCacheWidgets() {
    if (const Ref<WidgetManager> stack = WidgetManager::Instance()) {
        // The list is taken only when a stack exists; otherwise it stays for a later call. It is
        // already empty while the panels are being pushed.
        stack->PushWidgets(std::exchange(*cacheWidgets, {}));
    }
}

}  // namespace kerbside
