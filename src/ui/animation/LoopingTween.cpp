/*
 * Runs one looping tween at a time for a subclass, which names the tween's owner through Target
 * and builds the tween through Rewind.
 */
#include "ui/animation/LoopingTween.h"

#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"

namespace kerbside {

void LoopingTween::Describe(TypeInfo<LoopingTween>& type) {
    type.Field("delay", &LoopingTween::delay)
        .Field("duration", &LoopingTween::duration)
        .Field("easeType", &LoopingTween::easeType)
        .Field("loopCount", &LoopingTween::loopCount)
        .Field("loopType", &LoopingTween::loopType)
        .Method("StartTween", &LoopingTween::StartTween)
        .Method("EndTween", &LoopingTween::EndTween);
}

void LoopingTween::StartTween() {
    // Ended first, since a second start would otherwise leave two tweens writing the same value.
    EndTween();
    // Rewind runs only when there is a target, so a subclass can use its item there unchecked.
    if (Target()) Rewind().Loops(loopCount, loopType).Unscaled().Eased(easeType).Delay(delay);
}

void LoopingTween::EndTween() {
    if (const Ref<Object> target = Target()) tween::KillByTarget(target);
}

}  // namespace kerbside
