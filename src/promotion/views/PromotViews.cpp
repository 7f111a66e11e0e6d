/*
 * Connects each kind of view to its own pair of manager calls, one that tells whether a game is
 * ready and one that fetches it. PromotItem drives both and fetches only after a ready answer.
 */
#include "promotion/views/PromotViews.h"

#include "engine/scene/TypeInfo.h"
#include "promotion/manager/PromotSystemManagers.h"

namespace kerbside {

bool PromotInterstital::IsPromotInfoReady(PromotSystemManagers& manager) {
    return manager.IsPromotInterstitialReady();
}

// Here and in the other views, cullItem is the game now on display, or null when there is none.
PromotGame PromotInterstital::GetPromotInfo(PromotSystemManagers& manager,
                                            const PromotGame& cullItem) {
    return manager.GetPromotInterstitialInfo(cullItem);
}

bool PromotFullScreenInterstital::IsPromotInfoReady(PromotSystemManagers& manager) {
    return manager.IsPromotFullScreenInterstitialReady();
}

PromotGame PromotFullScreenInterstital::GetPromotInfo(PromotSystemManagers& manager,
                                                      const PromotGame& cullItem) {
    return manager.GetPromotFullScreenInterstitialInfo(cullItem);
}

bool PromotVideo::IsPromotInfoReady(PromotSystemManagers& manager) {
    return manager.IsPromotVideoReady();
}

PromotGame PromotVideo::GetPromotInfo(PromotSystemManagers& manager, const PromotGame& cullItem) {
    return manager.GetPromotVideoInfo(cullItem);
}

// Registers resourceTypes on top of the base fields; targetGroup is not registered.
void PromotItem_UnSpecialItem::Describe(TypeInfo<PromotItem_UnSpecialItem>& type) {
    type.Base<PromotItem>().Field("resourceTypes", &PromotItem_UnSpecialItem::resourceTypes);
}

// Asks with the same group and types as the fetch below. Keep the two alike, or the ready answer
// would be about different games.
bool PromotItem_UnSpecialItem::IsPromotInfoReady(PromotSystemManagers& manager) {
    return manager.IsPromotResourceReady(targetGroup, resourceTypes);
}

PromotGame PromotItem_UnSpecialItem::GetPromotInfo(PromotSystemManagers& manager,
                                                   const PromotGame& cullItem) {
    return manager.GetPromotResourceInfo(targetGroup, resourceTypes, cullItem);
}

}  // namespace kerbside
