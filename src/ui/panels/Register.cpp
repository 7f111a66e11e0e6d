/*
 * Adds the panel components to the given type registry, one line for each type. A new component
 * here needs both its include and its own line.
 */
#include "ui/panels/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "ui/panels/CompositieWidget.h"
#include "ui/panels/UITBtnTrigger.h"
#include "ui/panels/UITween.h"
#include "ui/panels/UITweenList.h"
#include "ui/panels/WidgetButton.h"
#include "ui/panels/WidgetConflictDetect.h"
#include "ui/panels/WidgetDatabase.h"
#include "ui/panels/WidgetManager.h"
#include "ui/panels/WidgetPopAndCacheButton.h"

namespace kerbside {

void RegisterPanels(TypeRegistry& types) {
    types.Add<Zolvi::Widget::CompositieWidget>();
    types.Add<Zolvi::Widget::UITBtnTrigger>();
    // This is the panels' own tween, a different type from the `kerbside::UITween` that gauges use
    // for their warning.
    types.Add<Zolvi::Widget::UITween>();
    types.Add<Zolvi::Widget::UITweenList>();
    types.Add<Zolvi::Widget::Widget>();
    types.Add<Zolvi::Widget::WidgetManager>();
    types.Add<WidgetButton>();
    types.Add<WidgetConflictDetect>();
    types.Add<WidgetDatabase>();
    types.Add<WidgetPopAndCacheButton>();
}

}  // namespace kerbside
