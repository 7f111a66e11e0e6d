/*
 * Switches a panel between its tabs by hiding the current one and showing the next.
 * `currentElement` is a copy of the tab shown last, and its empty `tabWidget` means that none has
 * been shown yet. Requests by id first run CheckInitTabWidgets, then look the tab up and pass it
 * to the overload that does the switch. That order matters, because the first initialisation hides
 * every tab and would undo an earlier show.
 */
#include "ui/panels/CompositieWidget.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "ui/buttons/ThreeStateButton.h"

namespace kerbside::Zolvi::Widget {
namespace {

void Choose(const CompositieWidget::TabWidgetElement& tab, bool chosen) {
    if (tab.tabButton) tab.tabButton->SetChoosed(chosen);
}

}  // namespace

void CompositieWidget::TabWidgetElement::Describe(TypeInfo<TabWidgetElement>& type) {
    type.Field("id", &TabWidgetElement::id)
        .Field("tabButton", &TabWidgetElement::tabButton)
        .Field("tabWidget", &TabWidgetElement::tabWidget);
}

void CompositieWidget::Describe(TypeInfo<CompositieWidget>& type) {
    type.Base<Widget>()
        .Field("tabWidgets", &CompositieWidget::tabWidgets)
        .Field("autoUpdateWidgets", &CompositieWidget::autoUpdateWidgets)
        .Property("CurrentTab", &CompositieWidget::CurrentTab)
        .Method("ChangeToTopAavaiableWidget", &CompositieWidget::ChangeToTopAavaiableWidget)
        .Method("CheckInitTabWidgets", &CompositieWidget::CheckInitTabWidgets)
        .Method("SortTabWidgets", &CompositieWidget::SortTabWidgets);
}

// The first of several equal ids wins. The pointer leads into `tabWidgets`, so it must not be kept
// across a sort or any other change to that list.
const CompositieWidget::TabWidgetElement* CompositieWidget::GetTabWidget(WidgetName id) const {
    const auto found = std::ranges::find(tabWidgets, id, &TabWidgetElement::id);
    return found == tabWidgets.end() ? nullptr : &*found;
}

void CompositieWidget::ChangeToWidget(WidgetName id, bool isPlayHideTween, bool isPlayShowTween) {
    CheckInitTabWidgets();
    // The widget is tested as well because `currentElement` starts with the id None, which alone
    // would look like a tab already shown.
    if (currentElement.tabWidget && currentElement.id == id) return;
    if (const TabWidgetElement* tab = GetTabWidget(id)) {
        ChangeToWidget(currentElement, *tab, isPlayHideTween, isPlayShowTween);
    } else {
        Log::Error("{} -> Didn't contain target widget :{} -> {}", Name(), EnumName(id),
                   static_cast<float>(Time::Now()));
    }
}

// `preElement` may be empty, as it is at the first switch, but `nextElement` must have a widget.
// This overload does not initialise the tabs or check whether the tab is already shown.
void CompositieWidget::ChangeToWidget(TabWidgetElement preElement, TabWidgetElement nextElement,
                                      bool isPlayHideTween, bool isPlayShowTween) {
    if (preElement.tabWidget) {
        preElement.tabWidget->Hide(isPlayHideTween);
        Choose(preElement, false);
    }
    Choose(nextElement, true);
    nextElement.tabWidget->GetTransform().SetAsLastSibling();
    nextElement.tabWidget->Show(isPlayShowTween);
    currentElement = nextElement;
}

// "Top" means first in `tabWidgets`, so SortTabWidgets affects the choice. A tab without a button
// is passed over, and if no button is active the current tab stays.
void CompositieWidget::ChangeToTopAavaiableWidget() {
    for (const TabWidgetElement& tab : tabWidgets) {
        if (tab.tabButton && tab.tabButton->GetObject().IsActive()) {
            ChangeToWidget(tab.id, true, true);
            return;
        }
    }
}

// Showing a button does not open its tab. Widgets that are null or not among the tabs are ignored.
void CompositieWidget::ToggleTabWidget(Ref<Widget> tabWidget, bool flag) {
    CheckInitTabWidgets();
    const TabWidgetElement* tab = tabWidget ? GetTabWidget(tabWidget->Id()) : nullptr;
    if (!tab) return;
    // The button has to be hidden before the search for another tab, or the tab being left could
    // be chosen again.
    if (tab->tabButton) tab->tabButton->GetObject().SetActive(flag);
    if (!flag && tabWidget == currentElement.tabWidget) ChangeToTopAavaiableWidget();
}

void CompositieWidget::CheckInitTabWidgets() {
    // The flag is set before the loop, so a call that comes back here while the tabs are being
    // hidden returns at once.
    if (std::exchange(hasInited, true)) return;
    for (const TabWidgetElement& tab : tabWidgets) {
        // Each widget takes over its tab's id, which is how ToggleTabWidget later finds the tab
        // from the widget.
        tab.tabWidget->SetId(tab.id);
        tab.tabWidget->SetHide();
        Choose(tab, false);
    }
}

// A tab without a button sorts as position 0, and tabs with equal positions keep their order.
void CompositieWidget::SortTabWidgets() {
    std::ranges::stable_sort(tabWidgets, {}, [](const TabWidgetElement& tab) {
        return tab.tabButton ? tab.tabButton->GetTransform().SiblingIndex() : 0;
    });
}

// The list is separate from the tabs, so its widgets are refreshed whether or not their tab is the
// current one.
void CompositieWidget::UpdateWidget() {
    for (const Ref<Widget>& widget : autoUpdateWidgets) {
        if (widget) widget->UpdateWidget();
    }
}

}  // namespace kerbside::Zolvi::Widget
