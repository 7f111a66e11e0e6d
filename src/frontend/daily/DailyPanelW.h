#pragma once

#include "ui/panels/Widget.h"

namespace kerbside {

/// The panel that holds the daily bonus.
class DailyPanelW : public Zolvi::Widget::Widget {
public:
    /// The panel's tween is looked up on first use instead.
    void OnCreate() override {}
};

}  // namespace kerbside
