/*
 * Raises a trigger's events for visitors that match an optional tag and object name.
 */
#include "engine/physics/TriggerActions.h"

#include "engine/physics/Collider.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void TriggerActions::Describe(TypeInfo<TriggerActions>& type) {
    type.Field("tag", &TriggerActions::tag)
        .Field("objectName", &TriggerActions::objectName)
        .Field("once", &TriggerActions::once)
        .Field("onEnter", &TriggerActions::onEnter)
        .Field("onExit", &TriggerActions::onExit);
}

void TriggerActions::Fire(const Event<>& event, bool& fired, const Collider& visitor) const {
    if (!IsEnabled() || (once && fired)) return;
    if (!tag.empty() && visitor.Tag() != tag) return;
    if (!objectName.empty() && visitor.Name() != objectName) return;
    // Visitors turned away above do not use up `once`. Set before the event, so an action that
    // leads back here finds it spent.
    fired = true;
    event.Raise();
}

}  // namespace kerbside
