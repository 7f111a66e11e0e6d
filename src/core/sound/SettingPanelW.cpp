/*
 * Ties up the loose ends of the settings panel: hiding it also hides the tween named
 * "SettingButton", and destroying it runs DestroyWidget.
 */
#include "core/sound/SettingPanelW.h"

#include "engine/scene/TypeInfo.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

void SettingPanelW::Describe(TypeInfo<SettingPanelW>& type) {
    type.Base<Zolvi::Widget::Widget>()
        .Method("OnShow", &SettingPanelW::OnShow)
        .Method("OnHide", &SettingPanelW::OnHide);
}

void SettingPanelW::OnHide() {
    UITween::HideTween("SettingButton");
}

void SettingPanelW::OnDestroy() {
    DestroyWidget();
}

}  // namespace kerbside
