/*
 * Ends a visit to free mode when the player's vehicle enters the trigger. OnTriggerEnter turns
 * other colliders and failed runs away, then marks the win and takes control from the car. Last it
 * opens the prize panel, whose callback asks the rule for the result.
 */
#include "level/freemode/FreeModeSucceedTrigger.h"

#include "engine/physics/Car.h"
#include "engine/physics/Collider.h"
#include "engine/scene/TypeInfo.h"
#include "level/freemode/FreeModeEndRewardPanelW.h"
#include "level/rule/CarParkGameRule.h"
#include "ui/panels/WidgetManager.h"

namespace kerbside {

void FreeModeSucceedTrigger::Describe(TypeInfo<FreeModeSucceedTrigger>& type) {
    type.Field("triggerLayer", &FreeModeSucceedTrigger::triggerLayer)
        .Field("doOnce", &FreeModeSucceedTrigger::doOnce);
}

void FreeModeSucceedTrigger::OnTriggerEnter(Collider& other) {
    // The mask must equal the one bit of the collider's layer: layer 3 gives 8, so a mask of 8
    // passes and 12 does not.
    if (triggerLayer != LayerMask{1u << other.Layer()}) return;
    CarParkGameRule& rule = *CarParkGameRule::single;
    if (other.GetTransform().Root().Name() == "NPC" || rule.isFail) return;
    // Cleared after the other checks, so that a collider turned away above does not use up the
    // single crossing.
    if (!std::exchange(doOnce, false)) return;

    // The visit is over, so nothing may pause it, crash it or offer a save.
    rule.iswin = true;
    rule.decreaseTime = false;
    rule.userCar->canControl = false;

    using namespace Zolvi::Widget;
    WidgetManager& panels = *WidgetManager::Instance();
    panels.Push(WidgetName::FreeModeEndReewardPanel, true, true, false, false, true);
    panels.GetWidget(WidgetName::FreeModeEndReewardPanel)
        ->GetComponent<FreeModeEndRewardPanelW>()
        ->PlayAnim([] { CarParkGameRule::single->OnResult(); });
}

}  // namespace kerbside
