/*
 * Sets clickDir to 1 on pointer down and back to 0 on pointer up.
 */
#include "services/ads/WatchAdGetRewardButtonEffect.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void WatchAdGetRewardButtonEffect::Describe(TypeInfo<WatchAdGetRewardButtonEffect>& type) {
    type.Field("clickEffect", &WatchAdGetRewardButtonEffect::clickEffect)
        .Field("IsAnimate", &WatchAdGetRewardButtonEffect::IsAnimate)
        .Property("clickDir", &WatchAdGetRewardButtonEffect::clickDir);
}

// With clickEffect off, both handlers leave clickDir as it is.
void WatchAdGetRewardButtonEffect::OnPointerDown(const Pointer&) {
    if (clickEffect) clickDir = 1;
}

void WatchAdGetRewardButtonEffect::OnPointerUp(const Pointer&) {
    if (clickEffect) clickDir = 0;
}

}  // namespace kerbside
