/*
 * Stops game time when a tip starts, and ends the tip at the first pointer press after `readOver`
 * is set.
 */
#include "level/hud/Tip.h"

#include "core/TimeManager.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"

namespace kerbside {

void Tip::Describe(TypeInfo<Tip>& type) {
    type.Property("readOver", &Tip::readOver);
}

void Tip::OnStart() {
    tween::DelayedCall(this, 1, [this] { readOver = true; });
    TimeManager::SetScale(0);
}

void Tip::OnFrame() {
    if (!readOver || !Input::PointerPressed()) return;
    Destroy(GetObject());
    // Time goes back to a scale of 1, whatever it was before the tip.
    TimeManager::SetScale(1);
}

void TipTrigrt::Describe(TypeInfo<TipTrigrt>& type) {
    type.Field("tip", &TipTrigrt::tip);
}

}  // namespace kerbside
