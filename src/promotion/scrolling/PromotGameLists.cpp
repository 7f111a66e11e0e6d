/*
 * Connects two scroll lists to the manager's game requests: one replaces its games with the
 * answer, the other appends each answer to what it has. Both let the base class lay out the
 * present games first, and start nothing while their last request is still running.
 */
#include "promotion/scrolling/PromotGameLists.h"

#include "promotion/manager/PromotSystemManagers.h"

namespace kerbside {

void PromotScrollList_PromotGames::Init() {
    PromotScrollList::Init();
    const Ref<PromotSystemManagers> manager = PromotSystemManagers::Instance();
    if (!manager || !MayRequest()) return;
    request = manager->GetPromotGameInfos(GetObject(),
                                          Guarded([this](const auto& games) { SetInfos(games); }));
}

void PromotScrollList_UnPromotGames::Init() {
    PromotScrollList::Init();
    if (!MayRequest()) return;
    // RequestMore passes the number of games held, so clearing first makes it start from 0.
    infos.clear();
    RequestMore();
}

void PromotScrollList_UnPromotGames::LoadNextPage() {
    if (!hasLoadAllContent && MayRequest()) RequestMore();
    // Comes after the request, so that the loading flags already reflect it.
    UpdateScrollSizeState();
}

void PromotScrollList_UnPromotGames::RequestMore() {
    const Ref<PromotSystemManagers> manager = PromotSystemManagers::Instance();
    if (!manager) return;
    request = manager->GetUnPromotGameInfos(GetObject(),
                                            Guarded([this](const auto& games) { AddInfos(games); }),
                                            static_cast<int>(infos.size()));
}

}  // namespace kerbside
