#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "ui/panels/WidgetName.h"

namespace kerbside::Zolvi::Widget {

class Widget;

/// A request to push a panel, which can be kept or written in content.
struct WidgetPushData {
    WidgetName id = WidgetName::None;
    bool isPlayHideTween = true;
    bool lastActive = false;       ///< The panel on top stays open under the new one.
    bool lastInteractive = false;  ///< The panel on top stays interactable.
    bool firstChild = false;       ///< The new panel is drawn behind its siblings.
    bool isPlayShowTween = true;
    /// The panel that has `id` as a tab, for an `id` without a template of its own.
    WidgetName compositieId = WidgetName::None;

    static void Describe(TypeInfo<WidgetPushData>& type);

    /// Pushes onto the scene's stack.
    Ref<Widget> Push() const;
    std::string ToString() const;
};

}  // namespace kerbside::Zolvi::Widget
