#pragma once

#include "ui/panels/Widget.h"

namespace kerbside {

class ThreeStateButton;

/// The garage's buttons for the daily bonus and the settings. Each opens its panel on the stack,
/// and closes it again at a second tap. The bar itself stands in the scene and is never pushed.
class TopBarW : public Zolvi::Widget::Widget {
public:
    Ref<ThreeStateButton> settingButton;
    Ref<ThreeStateButton> dailyButton;  ///< Its badge marks a video reward that is still open.

    static void Describe(TypeInfo<TopBarW>& type);

    void OnDailyClick();
    void OnSettingClick();
    void OnBack();
    void SetAllUnchoosed();
    /// Three seconds from now, when the reward that is being taken has been recorded.
    void FreshRedPointSymbol();
    /// Takes a top panel that has hidden itself off the stack.
    void ChechTweenOverButtonState();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Open(Zolvi::Widget::WidgetName panelName, bool keepPanelBeneath, ThreeStateButton& button);
    void ShowRedPoint();
};

}  // namespace kerbside
