/*
 * Filters pointer events down to the one kind chosen in `type`. Each handler passes its own kind
 * to TriggerOn, which calls Trigger on a match, and Trigger then sends the tweens named in `ids`
 * to the state in `useShow`.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace kerbside::Zolvi::Widget {

/// Shows or hides panel tweens by name when its object is touched.
class UITBtnTrigger : public Component, public PointerHandler {
public:
    enum class UITweenButtonEventType { OnClick, OnUp, OnDown };

    UITweenButtonEventType type = UITweenButtonEventType::OnClick;
    bool useShow = true;
    std::vector<std::string> ids = {""};

    static void Describe(TypeInfo<UITBtnTrigger>& info);

    // Can also be called directly, in which case `type` plays no part.
    void Trigger();

    void OnPointerClick(const Pointer&) override { TriggerOn(UITweenButtonEventType::OnClick); }
    void OnPointerUp(const Pointer&) override { TriggerOn(UITweenButtonEventType::OnUp); }
    void OnPointerDown(const Pointer&) override { TriggerOn(UITweenButtonEventType::OnDown); }

private:
    void TriggerOn(UITweenButtonEventType event);
};

}  // namespace kerbside::Zolvi::Widget
