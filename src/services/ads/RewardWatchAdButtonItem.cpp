/*
 * Shows one of two optional labels beside the base button's picture, according to adStateFlag.
 */
#include "services/ads/RewardWatchAdButtonItem.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Text.h"

namespace kerbside {

void RewardWatchAdButtonItem::Describe(TypeInfo<RewardWatchAdButtonItem>& type) {
    type.Base<RewardWatchAdButton>()
        .Field("adStateAvailableText", &RewardWatchAdButtonItem::adStateAvailableText)
        .Field("adStateNoAvailableText", &RewardWatchAdButtonItem::adStateNoAvailableText);
}

// With adStateFlag true the first label is active and the second is not; false swaps them. Either
// label can be left unset.
void RewardWatchAdButtonItem::SetAdState() {
    RewardWatchAdButton::SetAdState();
    if (adStateAvailableText) adStateAvailableText->GetObject().SetActive(adStateFlag);
    if (adStateNoAvailableText) adStateNoAvailableText->GetObject().SetActive(!adStateFlag);
}

}  // namespace kerbside
