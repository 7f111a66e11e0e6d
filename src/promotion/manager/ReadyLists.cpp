/*
 * Decides which games have their resources downloaded and picks one for a view to show. Each kind
 * of view is described by a `Format`, which ties its full game list, its ready list and its
 * required types together by reference, so the same check and pick code serves all kinds.
 * Readiness checks may start downloads themselves. Ready lists are filled when a view asks, or by
 * a timer after `AddNewResourceLoad` has noted a type.
 */
#include <algorithm>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "promotion/manager/PromotSystemManagers.h"

namespace kerbside {

using Self = PromotSystemManagers;

Self::Format Self::BannerFormat() {
    return {promotGames, promotBannerResourceReadyGames, promotBannerResourceTypes};
}

Self::Format Self::InterstitialFormat() {
    return {promotInterstitialGames, promotInterstitialResourceReadyGames,
            promotInterstitialResourceTypes};
}

Self::Format Self::FullScreenFormat() {
    return {promotFullScreenInterstitialGames, promotFullScreenInterstitialResourceReadyGames,
            promotFullScreenInterstitialResourceTypes};
}

Self::Format Self::VideoFormat() {
    return {promotVideoGames, promotVideoResourceReadyGames, promotVideoResourceTypes};
}

Self::Format Self::GroupFormat(PromotReadyGroup& target, PromotResourceTypes types) {
    // Sorting makes the order of types irrelevant: the same two types find one group either way
    // round. Duplicates aren't merged, so a type listed twice makes a separate group.
    std::ranges::sort(types);
    auto& groups = unSpeicalItemResourceReadyInfoList;
    const auto found = std::ranges::find(groups, types, &PromotResourceReadyInfo::resourceTypes);
    if (found != groups.end()) {
        target = *found;
    } else {
        target = std::make_shared<PromotResourceReadyInfo>(
            PromotResourceReadyInfo{.resourceTypes = std::move(types)});
        groups.push_back(target);
    }
    // The references point into the shared group, not at the parameter, which may have been moved
    // from and ends with this call.
    return {promotGames, target->resourceReadyGames, target->resourceTypes};
}

bool Self::IsPromotBannerReady() {
    return IsPromotReady(BannerFormat());
}
bool Self::IsPromotInterstitialReady() {
    return IsPromotReady(InterstitialFormat());
}
bool Self::IsPromotFullScreenInterstitialReady() {
    return IsPromotReady(FullScreenFormat());
}
bool Self::IsPromotVideoReady() {
    return IsPromotReady(VideoFormat());
}

bool Self::IsPromotResourceReady(PromotReadyGroup& target,
                                 const PromotResourceTypes& resourceTypes) {
    // With no types, the answer is no and `target` stays untouched.
    return !resourceTypes.empty() && IsPromotReady(GroupFormat(target, resourceTypes));
}

bool Self::IsPromotResourceReady(int gameCount, const PromotResourceTypes& resourceTypes) {
    bool areReady = true;
    for (int i = 0; i < gameCount && i < std::ssize(promotGames); ++i) {
        // `&=` doesn't short-circuit, so downloads start for all the games in range even after one
        // proves not ready. With no games, the result is true.
        areReady &= IsResourceReady(true, promotGames[static_cast<size_t>(i)], resourceTypes);
    }
    return areReady;
}

bool Self::IsPromotReady(const Format& format) {
    if (!enablePromot()) return false;
    // A list with at least one game isn't rebuilt, which keeps frequent questions cheap. Games
    // that become ready later join when a pick calls `CheckResourceReady`.
    if (format.readyGames.empty()) CheckResourceReady(format);
    return !format.readyGames.empty();
}

bool Self::IsResourceReady(bool forceLoad, const PromotGame& game,
                           const PromotResourceTypes& types) {
    // This is asked every frame, and such a game would complain to the log each time.
    if (game->resources.empty()) return types.empty();
    bool isReady = true;
    // The loop doesn't stop at the first missing resource, so with `forceLoad` the others are
    // requested too.
    for (const PromotResourceType type : types) {
        const PromotLoader loader = GetResourceLoader(forceLoad, game->GetResource(type, false));
        isReady &= loader && loader->state == PromotResourceInfoLoaderState::Success;
    }
    return isReady;
}

void Self::CheckResourceReady(const Format& format) {
    // Ready games are a subset of all games, so equal sizes mean that nothing can be added.
    if (format.readyGames.size() == format.allGames.size()) return;
    format.readyGames.clear();
    const int limit = preLoadPromotInterstitialResourceCount;
    for (int index = 0; const PromotGame& game : format.allGames) {
        // With a limit of 5 and 8 games, the first five start their downloads; the last three
        // count as ready only if their resources are already loaded. A limit of 0 or less forces
        // all of them.
        if (IsResourceReady(limit <= 0 || index++ < limit, game, format.types))
            format.readyGames.push_back(game);
    }
}

PromotGame Self::GetPromotBannerInfo(const PromotGame& cullItem, bool requireReady) {
    return GetPromotInfo(BannerFormat(), cullItem, requireReady);
}

PromotGame Self::GetPromotInterstitialInfo(const PromotGame& cullItem, bool requireReady) {
    return GetPromotInfo(InterstitialFormat(), cullItem, requireReady);
}

PromotGame Self::GetPromotFullScreenInterstitialInfo(const PromotGame& cullItem,
                                                     bool requireReady) {
    return GetPromotInfo(FullScreenFormat(), cullItem, requireReady);
}

PromotGame Self::GetPromotVideoInfo(const PromotGame& cullItem, bool requireReady) {
    return GetPromotInfo(VideoFormat(), cullItem, requireReady);
}

PromotGame Self::GetPromotResourceInfo(PromotReadyGroup& target, const PromotResourceTypes& types,
                                       const PromotGame& cullItem, bool requireReady) {
    return types.empty() ? nullptr
                         : GetPromotInfo(GroupFormat(target, types), cullItem, requireReady);
}

// Unlike `IsPromotReady`, this doesn't look at the server's switch. If nothing is ready and
// `requireReady` is false, it draws from all games, so the result may lack its resources.
PromotGame Self::GetPromotInfo(const Format& format, const PromotGame& cullItem,
                               bool requireReady) {
    CheckResourceReady(format);
    const bool drawsFromReady = requireReady || !format.readyGames.empty();
    return GetRandomGamsInfo(drawsFromReady ? format.readyGames : format.allGames, cullItem);
}

// `games` is a copy, so the erase leaves the manager's list intact. From A, B and C with B to
// avoid, the pick is A or C; from B alone it is B.
PromotGame Self::GetRandomGamsInfo(PromotGames games, const PromotGame& cullItem) {
    if (games.size() > 1 && cullItem && !cullItem->game_id.empty()) {
        const auto shown =
            std::ranges::find(games, cullItem->game_id, &PromotResponseBodyGameInfo::game_id);
        if (shown != games.end()) games.erase(shown);
    }
    return Random::Pick(games);
}

// Keeps each type once, however many resources of it are reported.
void Self::AddNewResourceLoad(PromotResourceType type) {
    if (std::ranges::count(requireAutoFreshResourceTypes, type) == 0)
        requireAutoFreshResourceTypes.push_back(type);
}

// The countdown stands still while no type is noted. It uses unscaled time, so slowing or pausing
// game time doesn't hold it up. With an interval of 10, downloads finishing close together share
// one check.
void Self::CheckAutoFreshResourceReadyGameList() {
    if (requireAutoFreshResourceTypes.empty()) return;
    autoFreshResourceTypeTimeLeft -= Time::UnscaledDelta();
    if (autoFreshResourceTypeTimeLeft > 0) return;
    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
    FreshResourceReadyGameList(false);
}

// Covers the four fixed formats; groups are checked when a view asks for them. The noted types are
// cleared after the loop because every format has to be compared with them.
void Self::FreshResourceReadyGameList(bool forceFresh) {
    for (const Format& format :
         {BannerFormat(), InterstitialFormat(), FullScreenFormat(), VideoFormat()}) {
        const bool hasNews = std::ranges::find_first_of(
                                 format.types, requireAutoFreshResourceTypes) != format.types.end();
        if (forceFresh || hasNews) IsPromotReady(format);
    }
    requireAutoFreshResourceTypes.clear();
}

}  // namespace kerbside
