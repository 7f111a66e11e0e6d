/*
 * Links two toggle buttons to the panel stack. A click either pushes the button's panel and marks
 * the button as chosen, or, if it is already chosen, clears both marks and pops the top panel. The
 * marks are also cleared when the panel hides, when a "SetAllUnchoosed" notification arrives, and
 * by a delayed check after each click. The badge on the daily button follows the stored flag of
 * the video reward.
 */
#include "frontend/bar/TopBarW.h"

#include "core/NotificationCenter.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "frontend/daily/DailyBonusControl.h"
#include "ui/buttons/ThreeStateButton.h"
#include "ui/panels/WidgetManager.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

using Zolvi::Widget::WidgetManager;
using Zolvi::Widget::WidgetName;

namespace {

// The wait between a click and the check of the stack's top; a panel still active by then is left
// alone.
constexpr float panelTweenTime = 0.6f;

}  // namespace

void TopBarW::Describe(TypeInfo<TopBarW>& type) {
    // CallAfter and the notification centre reach methods by these names, so renaming one means
    // changing its text here and at the calls.
    type.Base<Widget>()
        .Field("settingButton", &TopBarW::settingButton)
        .Field("dailyButton", &TopBarW::dailyButton)
        .Method("OnDailyClick", &TopBarW::OnDailyClick)
        .Method("OnSettingClick", &TopBarW::OnSettingClick)
        .Method("OnBack", &TopBarW::OnBack)
        .Method("SetAllUnchoosed", &TopBarW::SetAllUnchoosed)
        .Method("FreshRedPointSymbol", &TopBarW::FreshRedPointSymbol)
        .Method("ChechTweenOverButtonState", &TopBarW::ChechTweenOverButtonState);
}

void TopBarW::OnDailyClick() {
    // The daily panel leaves the one beneath it active, whereas the settings panel passes false
    // for that.
    dailyButton->choosed ? OnBack() : Open(WidgetName::DailyPanel, true, *dailyButton);
    CallAfter("ChechTweenOverButtonState", panelTweenTime);
}

void TopBarW::OnSettingClick() {
    if (settingButton->choosed) {
        OnBack();
        UITween::HideTween("SettingButton");
    } else {
        Open(WidgetName::SettingPanel, false, *settingButton);
        UITween::ShowTween("SettingButton");
    }
    CallAfter("ChechTweenOverButtonState", panelTweenTime);
}

void TopBarW::OnBack() {
    SetAllUnchoosed();
    const Ref<WidgetManager> stack = WidgetManager::Instance();
    // The marks can be set or cleared apart from the stack, so its size is checked before anything
    // is popped.
    if (stack->nowStackSize() > 0) stack->Pop(true);
}

void TopBarW::SetAllUnchoosed() {
    settingButton->SetChoosed(false);
    dailyButton->SetChoosed(false);
}

void TopBarW::FreshRedPointSymbol() {
    tween::DelayedCall(this, 3, [this] { ShowRedPoint(); });
}

void TopBarW::ChechTweenOverButtonState() {
    const Ref<WidgetManager> stack = WidgetManager::Instance();
    const Ref<Widget> top = stack->GetTopWidget();
    // An active top panel is in use and stays. An inactive one has closed without leaving the
    // stack, so it is removed by its id and the marks are cleared.
    if (!top || top->GetObject().IsActive()) return;
    stack->SetPopOver(top->Id());
    SetAllUnchoosed();
}

void TopBarW::OnCreate() {
    dailyButton->_button->onClick.Listen(this, [this] { OnDailyClick(); });
    settingButton->_button->onClick.Listen(this, [this] { OnSettingClick(); });
}

void TopBarW::OnStart() {
    SetAllUnchoosed();
    NotificationCenter::DefaultCenter()->AddObserver(this, "SetAllUnchoosed");
    NotificationCenter::DefaultCenter()->AddObserver(this, "FreshRedPointSymbol");
    // The event comes after a reward is stored, while the notification of the same name is posted
    // as soon as one is claimed. Both lead to the same delayed refresh.
    DailyBonusControl::OnGetReward->Listen(this, [this] { FreshRedPointSymbol(); });
    ShowRedPoint();
}

void TopBarW::OnDestroy() {
    DestroyWidget();
}

void TopBarW::Open(WidgetName panelName, bool keepPanelBeneath, ThreeStateButton& button) {
    const Ref<Widget> panel =
        WidgetManager::Instance()->Push({.id = panelName, .lastActive = keepPanelBeneath});
    // When no panel was pushed, the marks stay as they were.
    if (!panel) return;
    SetAllUnchoosed();
    button.SetChoosed(true);
    // A panel can also be closed by its own button.
    panel->OnHide.RemoveListeners(this);
    // The earlier listener has just been removed, so reopening a panel does not pile up calls.
    panel->OnHide.Listen(this, [this] { SetAllUnchoosed(); });
}

void TopBarW::ShowRedPoint() {
    // DailyBonusControl::CheckIsNewDay sets this flag back to 0, which lights the badge again for
    // a new day.
    dailyButton->SetLight(!DailyBonusControl::HasGotAdsReward());
}

}  // namespace kerbside
