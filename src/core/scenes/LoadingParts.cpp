/*
 * Supplies the parts around a loading screen, chiefly a gauge that takes its value from the screen
 * every frame and a text that gets a random tip at the start.
 */
#include "core/scenes/LoadingParts.h"

#include "core/scenes/Loading.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/gauges/ImageSlot.h"

namespace kerbside {

void LoadingSlot::Describe(TypeInfo<LoadingSlot>& type) {
    type.Field("targetLoading", &LoadingSlot::targetLoading)
        .Field("targetLot", &LoadingSlot::targetLot)
        .Field("delayTime", &LoadingSlot::delayTime);
}

void LoadingSlot::OnStart() {
    targetLot->Init(1, 1);
}

void LoadingSlot::OnFrame() {
    // A real load shows as empty until the delay has run out and the load has begun, whichever is
    // later, so delayTime may fall below 0. A screen that only counts down shows its value at
    // once.
    const bool waiting = targetLoading->isAsync && (delayTime > 0 || !targetLoading->HasStart());
    if (waiting) delayTime -= Time::Delta();
    targetLot->FreshInfo(waiting ? 0 : targetLoading->value);
}

void LoadingTips::Describe(TypeInfo<LoadingTips>& type) {
    type.Field("tips", &LoadingTips::tips);
}

void LoadingTips::OnStart() {
    GetComponent<Text>()->text = Random::Pick(tips);
}

void LoadingAnimate::Describe(TypeInfo<LoadingAnimate>& type) {
    type.Field("loading", &LoadingAnimate::loading).Field("car", &LoadingAnimate::car);
}

}  // namespace kerbside
