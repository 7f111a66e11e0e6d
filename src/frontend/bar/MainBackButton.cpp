/*
 * Turns a back press into one step back, trying the innermost thing first and the scene change
 * last. The button's click, after a check against double taps, goes through the static
 * OnBackAction, which code without a button can call as well. NeedBackButton asks the same
 * questions without acting, and the frame update uses it to show or hide the button.
 */
#include "frontend/bar/MainBackButton.h"

#include "core/NotificationCenter.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Button.h"
#include "frontend/SceneLink.h"
#include "frontend/levels/LevelAndScenePanelControl.h"
#include "frontend/unlock/UnlockTypePanel.h"
#include "ui/panels/WidgetManager.h"
#include "ui/panels/WidgetPopAndCacheButton.h"

namespace kerbside {

using Zolvi::Widget::WidgetManager;

namespace {

bool IsPanelOpen() {
    const Ref<WidgetManager> stack = WidgetManager::Instance();
    if (!stack) return false;
    // Null entries are cleared first, so that they do not count as an open panel.
    stack->ClearNullItems();
    return stack->nowStackSize() > 0;
}

bool IsLevelPanelShown() {
    const auto panel = LevelAndScenePanelControl::instance();
    return panel && panel->isShow;
}

// The first case that applies ends the call. With one panel open and "Cover" as the scene, the
// first press pops the panel and the next one fades to "Cover".
bool GoBack(const std::string& backSceneName) {
    if (WidgetPopAndCacheButton::CheckPushCacheWidgets(false)) {
        WidgetPopAndCacheButton::PushCacheWidgets();
        return true;
    }
    if (IsPanelOpen()) {
        WidgetManager::Instance()->Pop(true);
        return true;
    }
    if (IsLevelPanelShown()) {
        LevelAndScenePanelControl::instance()->Hide();
        return false;
    }
    if (backSceneName.empty()) return false;
    SceneLink::FadeTo(backSceneName);
    return true;
}

}  // namespace

void MainBackButton::Describe(TypeInfo<MainBackButton>& type) {
    type.Field("backButton", &MainBackButton::backButton)
        .Field("backSceneName", &MainBackButton::backSceneName)
        .Field("clickMinInterval", &MainBackButton::clickMinInterval)
        .Field("checkifNeedItem", &MainBackButton::checkifNeedItem)
        .Field("conflitItems", &MainBackButton::conflitItems)
        .Method("OnBackClick", &MainBackButton::OnBackClick)
        .Method("Reset", &MainBackButton::Reset);
}

// These are the four cases of GoBack, so a case added there belongs here too, or the button would
// stay hidden while it has work to do.
bool MainBackButton::NeedBackButton(const std::string& backSceneName) {
    return IsPanelOpen() || WidgetPopAndCacheButton::CheckPushCacheWidgets(false) ||
           IsLevelPanelShown() || !backSceneName.empty();
}

bool MainBackButton::OnBackAction(Ref<Component> aSender, const std::string& backSceneName) {
    const bool result = GoBack(backSceneName);
    // This is posted even when nothing was done; TopBarW listens for it and clears both of its
    // buttons.
    NotificationCenter::DefaultCenter()->PostNotification(aSender, "SetAllUnchoosed");
    return result;
}

void MainBackButton::OnBackClick() {
    const auto now = static_cast<float>(Time::Real());
    // An ignored click does not restart the interval. With 1 second, after a click at 10.0 one at
    // 10.6 is dropped and one at 11.1 counts.
    if (now - lastClickTime < clickMinInterval) {
        Log::Error("Ignore Double Click");
        return;
    }
    lastClickTime = now;
    OnBackAction(this, backSceneName);
}

void MainBackButton::Reset() {
    backButton = GetComponent<Button>();
}

void MainBackButton::OnStart() {
    // With the default interval even a click at time 0 passes, since 0 - (-1) is not below 1.
    lastClickTime = -1;
    if (!backButton) Reset();
    backButton->onClick.Listen(this, [this] { OnBackClick(); });
}

void MainBackButton::OnFrame() {
    if (!checkifNeedItem) return;
    const bool needed = NeedBackButton(backSceneName);
    // Scaling to zero leaves the object active, so this check keeps running and can bring the
    // button back.
    GetTransform().SetLocalScale(Vec3(needed ? 1 : 0));
    UnlockTypePanel::ToggleOjectActive(conflitItems, !needed);
}

}  // namespace kerbside
