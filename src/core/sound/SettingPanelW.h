#pragma once

#include "ui/panels/Widget.h"

namespace kerbside {

/// The settings panel, which the top bar opens.
class SettingPanelW : public Zolvi::Widget::Widget {
public:
    static void Describe(TypeInfo<SettingPanelW>& type);

    // The panel's template binds these to its events of the same names.
    void OnShow() {}
    /// Takes back the tween that the top bar showed on opening the panel.
    void OnHide();

    /// The panel's tween is looked up on first use instead.
    void OnCreate() override {}
    void OnDestroy() override;
};

}  // namespace kerbside
