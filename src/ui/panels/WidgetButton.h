#pragma once

#include "engine/scene/Component.h"
#include "ui/panels/WidgetPushData.h"

namespace kerbside {

class Button;
class ThreeStateButton;

/// Pushes a panel when it is clicked, or pops the panel when that is on top already.
class WidgetButton : public Component {
public:
    bool togglePushAndPopClick = true;      ///< Otherwise it only ever pushes.
    float actionDelayTime = 0;              ///< Real seconds from the click to its effect.
    Ref<Button> button;                     ///< By default the object's own.
    Ref<ThreeStateButton> widgetStateItem;  ///< Shown as chosen while the panel is on top.
    Zolvi::Widget::WidgetPushData widgetData;

    static void Describe(TypeInfo<WidgetButton>& type);

    /// False in a scene without a panel stack.
    static bool CheckTopWidget(Zolvi::Widget::WidgetName id);

    void OnButtonClickWithDelay();
    void OnButtonClick();
    void OnPushClick() { widgetData.Push(); }
    void OnPopClick();

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kerbside
