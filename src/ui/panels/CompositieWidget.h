#pragma once

#include "ui/panels/Widget.h"

namespace kerbside {
class ThreeStateButton;
}

namespace kerbside::Zolvi::Widget {

/// A panel with tabs, each of which is a panel among its children.
class CompositieWidget : public Widget {
public:
    struct TabWidgetElement {
        WidgetName id = WidgetName::None;
        Ref<ThreeStateButton> tabButton;
        Ref<Widget> tabWidget;

        static void Describe(TypeInfo<TabWidgetElement>& type);
    };

    std::vector<TabWidgetElement> tabWidgets;
    std::vector<Ref<Widget>> autoUpdateWidgets;  ///< Refreshed every frame.

    static void Describe(TypeInfo<CompositieWidget>& type);

    WidgetName CurrentTab() const { return currentElement.id; }
    /// Null when there is no such tab.
    const TabWidgetElement* GetTabWidget(WidgetName id) const;

    void ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween);
    void ChangeToWidget(TabWidgetElement preElement, TabWidgetElement nextElement,
                        bool isPlayHideTween, bool isPlayShowTween);
    /// To the first tab whose button is active.
    void ChangeToTopAavaiableWidget();
    /// Shows or hides a tab's button, and leaves the tab when it hides the current one's.
    void ToggleTabWidget(Ref<Widget> tabWidget, bool flag);

    /// Hides all tabs, the first time only.
    void CheckInitTabWidgets();
    /// Into the order of their buttons.
    void SortTabWidgets();

    void UpdateWidget() override;
    void OnFrame() override { UpdateWidget(); }

private:
    bool hasInited = false;
    TabWidgetElement currentElement;
};

}  // namespace kerbside::Zolvi::Widget
