/*
 * Shows by one of two objects whether there are games to promote, and passes a tap on to the SDK
 * hub. The state is read again in every frame, so games that load later change the button without
 * an event.
 */
#include "promotion/list/MoreGameButton.h"

#include "engine/scene/TypeInfo.h"
#include "promotion/views/PromotDetailFillItem.h"
#include "services/hub/SDKManager.h"

namespace kerbside {

void MoreGameButton::Describe(TypeInfo<MoreGameButton>& type) {
    type.Field("promotStateObject", &MoreGameButton::promotStateObject)
        .Field("unPromotStateObject", &MoreGameButton::unPromotStateObject)
        .Field("analyticsKeyWord", &MoreGameButton::analyticsKeyWord)
        .Field("showPublisherPage", &MoreGameButton::showPublisherPage)
        .Field("dialogType", &MoreGameButton::dialogType)
        .Property("currentPromotFlag", &MoreGameButton::currentPromotFlag);
}

void MoreGameButton::FreshPromotState() {
    currentPromotFlag = SDKManager::CheckMoreGameHadLoadPromot(dialogType);
    SetStateObject();
}

// Both objects are hidden when no games are loaded and the hub is absent or has nothing else to
// open.
void MoreGameButton::SetStateObject() {
    const Ref<SDKManager> hub = SDKManager::Instance();
    PromotDetailFillItem::SetActive(promotStateObject, currentPromotFlag);
    PromotDetailFillItem::SetActive(unPromotStateObject,
                                    !currentPromotFlag && hub && hub->HasMoreGames());
}

void MoreGameButton::OnPointerUp(const Pointer&) {
    OpenMoreGames(showPublisherPage, dialogType, analyticsKeyWord);
}

// Static, so that other code can open the games without a button. Without a hub the call does
// nothing.
void MoreGameButton::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType,
                                   const std::string& keyWrod) {
    if (const Ref<SDKManager> hub = SDKManager::Instance())
        hub->OpenMoreGames(publisherPageFlag, dialogType, keyWrod);
}

}  // namespace kerbside
