/*
 * Keeps a view supplied with a game from the manager. CheckInfoState asks the subclass whether a
 * game is ready, fetches it, passes it to the detail items and restarts the timer. The frame
 * update calls it again while the view waits for a game, or when the interval has run out.
 */
#include "promotion/views/PromotItem.h"

#include "engine/base/Time.h"
#include "engine/content/Template.h"
#include "engine/scene/TypeInfo.h"
#include "promotion/manager/PromotSystemManagers.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace kerbside {
namespace {

// At 60 frames a second, a waiting view tries twice a second.
constexpr int framesBetweenChecks = 30;

}  // namespace

void PromotItem::Describe(TypeInfo<PromotItem>& type) {
    type.Field("itemRoot", &PromotItem::itemRoot)
        .Field("detailItem", &PromotItem::detailItem)
        .Field("additionDetailItems", &PromotItem::additionDetailItems)
        .Field("updateBanenrTimeInterval", &PromotItem::updateBanenrTimeInterval)
        .Field("waitToShow", &PromotItem::waitToShow)
        .Field("updateBanenrTimeLeft", &PromotItem::updateBanenrTimeLeft)
        .Method("CheckInfoState", &PromotItem::CheckInfoState);
}

Ref<SceneObject> PromotItem::CreateView(const std::string& name) {
    const Ref<SceneObject> view = Instantiate(Template(name));
    if (view) KeepAcrossScenes(view);
    return view;
}

void PromotItem::Hide(Ref<Component> item) {
    PromotDetailFillItem::SetActive(item, false);
}

void PromotItem::CheckInfoState() {
    const Ref<PromotSystemManagers> manager = PromotSystemManagers::Instance();
    const bool isReady = manager && IsPromotInfoReady(*manager);
    // The game on display goes along as the one to avoid. Null from here counts as having no game,
    // even after a ready answer.
    const PromotGame game =
        isReady ? GetPromotInfo(*manager, detailItem ? detailItem->gameInfo : nullptr) : nullptr;
    DisplayInfo(game);
    waitToShow = !game;
    updateBanenrTimeLeft = updateBanenrTimeInterval;
    PromotDetailFillItem::SetActive(itemRoot, !waitToShow);
}

void PromotItem::DisplayInfo(const PromotGame& info) {
    DisplayInfo(detailItem, info);
    for (const Ref<PromotDetailFillItem>& item : additionDetailItems) DisplayInfo(item, info);
}

void PromotItem::DisplayInfo(Ref<PromotDetailFillItem> item, const PromotGame& info) {
    if (!item) return;
    // Clearing returns early, so it sends no displayed event.
    if (!info) return item->ClearInfo();
    item->FillInfo(info);
    item->SendDisplayedPromotEvent(true);
}

void PromotItem::OnFrame() {
    const bool rotates = updateBanenrTimeInterval > 0;
    // The time left starts at 0, so a rotating view checks on its first frame. With an interval of
    // 0, checks stop once a game is shown.
    if ((waitToShow && Time::Frame() % framesBetweenChecks == 0) ||
        (rotates && updateBanenrTimeLeft <= 0)) {
        CheckInfoState();
    } else if (rotates) {
        updateBanenrTimeLeft -= Time::UnscaledDelta();
    }
}

}  // namespace kerbside
