/*
 * Drives a set of components and scene objects from one flag that says whether a video can be
 * shown.
 */
#include "promotion/video/PromotVideoPlayerStates.h"

#include "engine/scene/TypeInfo.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace kerbside {

void PromotVideoPlayerStates::Describe(TypeInfo<PromotVideoPlayerStates>& type) {
    using Self = PromotVideoPlayerStates;
    type.Field("availableBehaviours", &Self::availableBehaviours)
        .Field("unAvailableBehaviours", &Self::unAvailableBehaviours)
        .Field("availableItems", &Self::availableItems)
        .Field("unAvailableItems", &Self::unAvailableItems)
        .Method("SetTargetState", &Self::SetTargetState);
}

// Each pair of lists gets opposite flags. The second call of a pair wins, so an object in both
// item lists ends inactive when the flag is true.
void PromotVideoPlayerStates::SetTargetState(bool availableState) {
    PromotDetailFillItem::SetEnable(availableBehaviours, availableState);
    PromotDetailFillItem::SetEnable(unAvailableBehaviours, !availableState);
    PromotDetailFillItem::SetActive(availableItems, availableState);
    PromotDetailFillItem::SetActive(unAvailableItems, !availableState);
}

}  // namespace kerbside
