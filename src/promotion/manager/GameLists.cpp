/*
 * Queues views' requests for game lists and answers them from the lists already held. A new
 * request goes into its queue and is tried at once; if it can't be served, it stays there until a
 * later Invoke call. Requests for further games are paged, and a request that runs past the known
 * games triggers a server call when none is under way. A request's state changes before its
 * callback runs, so a nested pass over the same queue skips it.
 */
#include <algorithm>

#include "promotion/PromotDebug.h"
#include "promotion/manager/PromotSystemManagers.h"

namespace kerbside {
namespace {

using Self = PromotSystemManagers;
using State = GetGameInfoRequest::State;

/// Offers each waiting request to `serve`, whose callbacks may add further requests.
void InvokRequestList(std::vector<Self::PendingRequest>& list, const char* errorPrefix,
                      const std::function<void(GetGameInfoRequest&)>& serve) {
    // The loop runs over a copy because a callback that adds a request may reallocate `list`. The
    // copied shared pointers also keep the requests alive if a nested pass erases them.
    for (const auto waiting = list; const Self::PendingRequest& request : waiting) {
        try {
            if (request->item && request->InRequesting()) serve(*request);
        } catch (const std::exception& error) {
            PromotDebug::LogError("{}{}", errorPrefix, error.what());
        }
    }
    std::erase_if(list,
                  [](const auto& request) { return !request->item || !request->InRequesting(); });
}

}  // namespace

Self::PendingRequest Self::GetPromotGameInfos(Ref<SceneObject> item,
                                              GetGameInfoRequest::Callback callback) {
    auto request = std::make_shared<GetGameInfoRequest>(
        GetGameInfoRequest{.item = item, .callback = std::move(callback)});
    cacheGetPromotGameInfosCallbacks.push_back(request);
    InvokePromotGameInfosCallback();
    return request;
}

Self::PendingRequest Self::GetUnPromotGameInfos(Ref<SceneObject> item,
                                                GetGameInfoRequest::Callback callback,
                                                int startIndex) {
    auto request = std::make_shared<GetGameInfoRequest>(GetGameInfoRequest{
        .item = item, .callback = std::move(callback), .targetIndex = std::max(startIndex, 0)});
    cacheGetUnPromotGameInfosCallbacks.push_back(request);
    InvokeUnPromotGameInfosCallback();
    // The element count is -1 until a page size is known, so 1 stands in for it.
    const int pageSize = std::max(unPromotGamesPageElementCount, 1);
    if (!inActioning() &&
        NeedLoadMore(static_cast<int>(unPromotGames.size()), startIndex, pageSize)) {
        RequestUnPromotListFromServer();
    }
    return request;
}

bool Self::NeedLoadMore(int currentCount, int targetIndex, int targetCount) const {
    // With 20 games known and pages of 10, index 10 needs no more (20 < 20 fails), while index 15
    // does.
    return currentCount < targetIndex + targetCount && !HasReachUnPromotListEnd();
}

void Self::InvokePromotGameInfosCallback() {
    if (promotGames.empty()) return;
    InvokRequestList(cacheGetPromotGameInfosCallbacks,
                     "Invoke PromotGameInfosCallback Error:", [&](GetGameInfoRequest& request) {
                         request.state = State::Success;
                         if (const auto callback = std::exchange(request.callback, {}))
                             callback(promotGames);
                     });
}

void Self::InvokeUnPromotGameInfosCallback(bool isGivingUp) {
    InvokRequestList(cacheGetUnPromotGameInfosCallbacks,
                     "Invoke UnPromotGameInfosCallBack Error:", [&](GetGameInfoRequest& request) {
                         ServeUnPromotRequest(request, isGivingUp);
                     });
}

void Self::ServeUnPromotRequest(GetGameInfoRequest& request, bool isGivingUp) {
    const int known = static_cast<int>(unPromotGames.size());
    const int pageSize = std::max(unPromotGamesPageElementCount, 1);
    if (!isGivingUp && NeedLoadMore(known, request.targetIndex, pageSize)) return;

    // With 23 games known, the end reached and pages of 10, index 20 yields games 20 to 22 and
    // then the end mark. An index beyond the known games yields an empty page.
    const int first = std::min(request.targetIndex, known);
    const int end = std::min(first + pageSize, known);
    const bool isLast = end == known && (isGivingUp || HasReachUnPromotListEnd());
    request.state = isGivingUp ? State::Failed : State::Success;
    if (const auto callback = std::exchange(request.callback, {})) {
        callback(PromotGames(unPromotGames.begin() + first, unPromotGames.begin() + end));
        // The first call may have destroyed the asker, so `item` is tested again.
        if (isLast && request.item) callback(std::nullopt);
    }
}

// Callbacks aren't run here; a holder of the request learns of the drop from its state.
void Self::DropPendingRequests() {
    for (auto* list : {&cacheGetPromotGameInfosCallbacks, &cacheGetUnPromotGameInfosCallbacks}) {
        for (const PendingRequest& request : std::exchange(*list, {}))
            request->state = State::Failed;
    }
}

}  // namespace kerbside
