#pragma once

namespace kerbside::Zolvi::Widget {

/// Identifies a panel. WidgetDatabase says which template each has.
enum class WidgetName {
    TopBar = 0,
    SettingPanel = 2,
    DailyPanel = 3,
    LevelSelectPanel = 4,
    SaveMePanel = 7,
    FreeModeEndReewardPanel = 8,
    None = 11,
};

}  // namespace kerbside::Zolvi::Widget
