/*
 * Copies a text and passes that copy through a chain of unscaled tweens. PlayAnim raises it, Anim2
 * moves it under the money anchor and flies it there while it shrinks, and FadeAway destroys it at
 * the end. Without an anchor, Anim2 goes straight to the fade. The copy travels as an argument and
 * is kept in no field.
 */
#include "ui/rewards/RewardFlight.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/UiTweens.h"
#include "ui/rewards/FinalPosition.h"

namespace kerbside {
void RewardFlight::Describe(TypeInfo<RewardFlight>& type) {
    type.Field("targetText", &RewardFlight::targetText)
        .Field("animTime", &RewardFlight::animTime)
        .Field("moveUpDistance", &RewardFlight::moveUpDistance)
        .Field("moveUpTimePecent", &RewardFlight::moveUpTimePecent)
        .Field("disappearTimepesent", &RewardFlight::disappearTimepesent)
        .Field("loopType", &RewardFlight::loopType)
        .Method("PlayAnim", &RewardFlight::PlayAnim)
        .Method("Anim2", &RewardFlight::Anim2)
        .Method("Anim3", &RewardFlight::Anim3);
}

void RewardFlight::PlayAnim() {
    if (!targetText) return;
    const Ref<SceneObject> object = Instantiate(targetText->GetObject(), {targetText->Parent()});
    object->SetActive(true);
    const Ref<Transform> copy = object->GetTransform();
    copy->SetLocalScale(Vec3(1));

    tween::PositionAxis(copy, 1, copy->Position().y + moveUpDistance, animTime * moveUpTimePecent)
        .Unscaled()
        .OnComplete(copy, [self = Ref<RewardFlight>(this), copy] {
            // The component may be gone when the rise ends. No later stage would then run to
            // remove the copy, so it is destroyed here.
            if (self) {
                self->Anim2(copy);
            } else {
                Destroy(copy->GetObject());
            }
        });
}

void RewardFlight::Anim2(Ref<Transform> targetObj) {
    const auto anchor = FinalPosition::GetFinalPosition(FinalPosition::PositionType::Money);
    if (!anchor) {
        Anim3(targetObj);
        return;
    }
    // The hook runs only when there is an anchor, and before the copy changes parent.
    OnFlight(*anchor);
    targetObj->SetParent(anchor->GetTransform());
    // From here on the copy outlives the panel that it came from, so it must finish on its own.
    const float share = std::max(0.0f, 1 - moveUpTimePecent - disappearTimepesent);
    // It vanishes into the counter's coin: landing whole, it would cover the counter's digits with
    // its own.
    tween::Scale(targetObj, Vec3(0), animTime * share).Eased(loopType).Unscaled();
    // With a rise of 0.4, a fade of 0.1 and 2 seconds in all, the flight takes 1 second. It shares
    // its duration and ease with the scaling, so both end together.
    tween::Position(targetObj, anchor->GetTransform().Position(), animTime * share)
        .Eased(loopType)
        .Unscaled()
        .OnComplete(targetObj, [targetObj, seconds = animTime * disappearTimepesent] {
            FadeAway(targetObj, seconds);
        });
}

void RewardFlight::Anim3(Ref<Transform> targetObj) {
    FadeAway(targetObj, animTime * disappearTimepesent);
}

void RewardFlight::FadeAway(Ref<Transform> copy, float seconds) {
    Ref<CanvasGroup> group = copy->GetComponent<CanvasGroup>();
    // A group that came with the copied object is reused.
    if (!group) group = copy->AddComponent<CanvasGroup>();
    tween::Fade(group, 0, seconds).Unscaled().OnComplete(copy, [copy] {
        Destroy(copy->GetObject());
    });
}

}  // namespace kerbside
