#include "ui/panels/UITBtnTrigger.h"

#include "engine/scene/TypeInfo.h"
#include "ui/panels/UITween.h"

namespace kerbside::Zolvi::Widget {

void UITBtnTrigger::Describe(TypeInfo<UITBtnTrigger>& info) {
    info.Field("type", &UITBtnTrigger::type)
        .Field("useShow", &UITBtnTrigger::useShow)
        .Field("ids", &UITBtnTrigger::ids)
        .Method("Trigger", &UITBtnTrigger::Trigger);
}

void UITBtnTrigger::Trigger() {
    // One name at a time, because playing one may wake the tweens of the next.
    for (const std::string& id : ids) UITween::ToggleToState(id, useShow, true, false);
}

void UITBtnTrigger::TriggerOn(UITweenButtonEventType event) {
    if (event == type) Trigger();
}

}  // namespace kerbside::Zolvi::Widget
