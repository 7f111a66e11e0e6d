/*
 * Fetches the games to promote, and further games page by page, through tasks whose successful
 * answers start the next request. The steps share four lists: the list answer fills promotGames
 * and promotGames_Installed, a page adds to promotGames_Addition and unPromotGames, and the
 * resource answer settles each replacement into promotGames or back into unPromotGames. The flag
 * request and the list request are each retried once. A page or resource request is not retried,
 * but its failure handler still puts the shared lists and the callbacks in order.
 */
#include "engine/base/Strings.h"
#include "promotion/PromotDebug.h"
#include "promotion/manager/PromotSystemManagers.h"
#include "promotion/protocol/JsonCustom.h"
#include "promotion/protocol/ServerConnector.h"

// The switch, then the start event and the promoted games, then the first page of further games,
// then the resources of those that replace installed ones. The callbacks may capture `this` freely:
// they run inside tasks of this component.
namespace kerbside {
namespace {

using Self = PromotSystemManagers;

/// A server could otherwise be asked for ever for pages that hold nothing to show.
constexpr int maxUselessPages = 3;

// With no types asked for, all_of is true and every game passes.
bool ContainTargetResourceTypes(const PromotGame& game, const PromotResourceTypes& types) {
    return std::ranges::all_of(
        types, [&](PromotResourceType type) { return game->GetResource(type, true) != nullptr; });
}

// The list is taken by value, so the caller's own list keeps its games. RequestPromotListSuccess
// relies on this to filter the same candidates three times.
PromotGames CullUnMatchResourceTypesGameList(PromotGames games, const PromotResourceTypes& types) {
    std::erase_if(games,
                  [&](const PromotGame& game) { return !ContainTargetResourceTypes(game, types); });
    return games;
}

}  // namespace

bool Self::inActioning() const {
    return ServerConnector::inActioning();
}

void Self::RequestPromotFlagFromServer() {
    PromotDebug::PrintMessage("RequestPromotFlagFromServer:");
    StartTask(ServerConnector::RequestGamePromotFlag(
        bundle(), platform(), std::bind_front(&Self::RequestPromotFlagSuccess, this),
        std::bind_front(&Self::RequestPromotFlagFail, this)));
}

// The event and the list request are started without waiting for each other. The outcome of the
// event is only logged, so its failure does not hold up the list.
void Self::RequestPromotFlagSuccess(const PromotResponseBodyPromotFlag& flag) {
    PromotDebug::PrintMessage("RequestPromotFlagSuccess:{}", flag.ResponeState());
    promotFlag = flag;
    SendGameStartEventToServer();
    RequestPromotListFromServer();
}

// A refusal or a second failure ends the chain here, and the list is then not requested.
void Self::RequestPromotFlagFail(const std::string& text) {
    PromotDebug::LogError("RequestPromotFlagFail:{}", text);
    // Both parts have to occur in the text: a message with 2001 but without the word code still
    // gets its retry.
    const bool isRefused = Contains(text, "code") && Contains(text, "2001");
    // std::exchange returns the old flag and sets it, so the first failure reads false and goes on
    // to the retry, while the second reads true and returns. It stands left of the ||, so a
    // refusal uses up the retry as well.
    if (std::exchange(hasRetryRequestPromotFlag, true) || isRefused) return;
    PromotDebug::PrintMessage("Retry RequestPromotFlagFromServer");
    RequestPromotFlagFromServer();
}

void Self::SendGameStartEventToServer() {
    StartTask(ServerConnector::SendGameStartEvent(
        bundle(), platform(),
        [](const PromotResponseBodyMessage& reply) {
            PromotDebug::PrintMessage("SendGameStartEventSuccess:{}", reply.ToString());
        },
        [](const std::string& text) { PromotDebug::LogError("SendGameStartEventFail:{}", text); },
        false));
}

void Self::RequestPromotListFromServer() {
    PromotDebug::PrintMessage("RequestPromotListFromServer:");
    if (!enablePromot()) return RequestPromotListFail(PromotDebug::HasDisablePromot);
    StartTask(ServerConnector::RequestPromotGameList(
        bundle(), platform(), std::bind_front(&Self::RequestPromotListSuccess, this),
        std::bind_front(&Self::RequestPromotListFail, this), promotListResourceTypes));
}

void Self::RequestPromotListFail(const std::string& text) {
    PromotDebug::LogError("RequestPromotListFail:{}", text);
    // enablePromot() is tested first, so a failure caused by disabled promotion leaves the one
    // retry unspent.
    if (!enablePromot() || std::exchange(hasRetryRequestPromotList, true)) return;
    PromotDebug::PrintMessage("Retry RequestPromotListFromServer");
    RequestPromotListFromServer();
}

void Self::RequestPromotListSuccess(const PromotResponseBodyOnPromotGames& reply) {
    for (PromotGames* list : ShowableLists()) list->clear();
    // Old entries go before new ones are added, or a later answer would list an installed game
    // twice and open too many places for replacements.
    promotGames_Installed.clear();
    // inner_games come before ext_games in the joined list. An installed game is set aside only
    // while cullInstalledGames() holds, and each one set aside opens a place that
    // ChooseReplacements may fill.
    for (const PromotGames* games : {&reply.inner_games, &reply.ext_games}) {
        for (const PromotGame& game : *games) {
            const bool isCulled = cullInstalledGames() && IsInstalled(*game);
            (isCulled ? promotGames_Installed : promotGames).push_back(game);
        }
    }
    PromotDebug::PrintMessage("RequestPromotListSuccess:{}, game count:{}", reply.ResponeState(),
                              reply.inner_games.size() + reply.ext_games.size());

    // Games flagged interstitial are preferred, but if none is flagged all of them take part: of 5
    // games with 2 flagged, 2 are candidates, and with 0 flagged all 5 are. The video list draws
    // on the same candidates.
    PromotGames candidates = promotGames;
    std::erase_if(candidates, [](const PromotGame& game) { return !game->interstitial; });
    if (candidates.empty()) candidates = promotGames;
    promotInterstitialGames =
        CullUnMatchResourceTypesGameList(candidates, promotInterstitialResourceTypes);
    promotFullScreenInterstitialGames =
        CullUnMatchResourceTypesGameList(candidates, promotFullScreenInterstitialResourceTypes);
    promotVideoGames = CullUnMatchResourceTypesGameList(candidates, promotVideoResourceTypes);

    FreshResourceReadyGameList(true);
    // The handler of the page compares against promotGames_Installed, so this request has to come
    // after the split above.
    RequestUnPromotListFromServer();
}

// Disabled promotion and a finished list both go through RequestUnPromotListFail, which in the
// second case still answers the callbacks.
void Self::RequestUnPromotListFromServer() {
    PromotDebug::PrintMessage("RequestUnPromotListFromServer : target Page {}",
                              unPromotGamesCurrentPage);
    if (!enablePromot()) return RequestUnPromotListFail(PromotDebug::HasDisablePromot);
    if (HasReachUnPromotListEnd()) return RequestUnPromotListFail(PromotDebug::HasReachTheEnd);
    // A view has asked for this very page already; a second answer would list its games twice.
    if (inActioning()) return;
    StartTask(ServerConnector::RequestUnPromotGameList(
        bundle(), platform(), unPromotGamesCurrentPage,
        std::bind_front(&Self::RequestUnPromotListSuccess, this),
        std::bind_front(&Self::RequestUnPromotListFail, this), unPromotResourceTypes));
}

// While promotion is enabled both kinds of callback are invoked although nothing new has come;
// when it is disabled, neither is.
void Self::RequestUnPromotListFail(const std::string& text) {
    PromotDebug::LogError("RequestUnPromotListFail:{}", text);
    if (!enablePromot()) return;
    InvokePromotGameInfosCallback();
    InvokeUnPromotGameInfosCallback(true);
}

void Self::RequestUnPromotListSuccess(const PromotResponseBodyUnPromotGames& reply) {
    PromotDebug::PrintMessage("GetUnPromotListSuccess:{}, current page :{}, game Count :{}",
                              reply.ResponeState(), unPromotGamesCurrentPage, reply.games.size());
    // The reply itself stays unfiltered, because its raw size is still needed below.
    PromotGames page = CullUnMatchResourceTypesGameList(reply.games, unPromotResourceTypes);
    std::erase_if(
        page, [&](const PromotGame& game) { return cullInstalledGames() && IsInstalled(*game); });

    // Counted before ChooseReplacements takes games away, so a page used up by replacements still
    // counts as useful. With the limit of 3, three useless pages in a row are passed over and the
    // fourth ends the paging. A reply without games ends it at once.
    uselessPagesInARow = page.empty() ? uselessPagesInARow + 1 : 0;
    if (reply.games.empty() || uselessPagesInARow > maxUselessPages) {
        PromotDebug::PrintMessage("RequestUnPromotListSuccess Reach End page :{}",
                                  unPromotGamesCurrentPage);
        unPromotGamesCurrentPage = -1;
    } else {
        ++unPromotGamesCurrentPage;
        // The page size is learnt once, from the raw reply: 10 games of which 4 were filtered out
        // still give 10. The reply is not empty in this branch, so the value is above zero
        // afterwards and stays.
        if (unPromotGamesPageElementCount <= 0)
            unPromotGamesPageElementCount = static_cast<int>(reply.games.size());
    }

    // Has to run before the insert: it takes the chosen games out of page, and they would
    // otherwise be listed among the further games too.
    const PromotGames additions = ChooseReplacements(page);
    unPromotGames.insert(unPromotGames.end(), page.begin(), page.end());
    // With replacements pending the promoted list is not final, so its callback is left to the
    // resource request, whose success and failure handlers both invoke it.
    additions.empty() ? InvokePromotGameInfosCallback()
                      : RequestAdditionResourceFromServer(additions);

    InvokeUnPromotGameInfosCallback();
    // Callbacks still waiting after this page lead straight on to the next one.
    if (!cacheGetUnPromotGameInfosCallbacks.empty()) RequestUnPromotListFromServer();
}

// promotGames_Addition[i] is the replacement for promotGames_Installed[i], so the size of the
// first list is the index of the next place to fill. With 3 installed, 1 pending and a page of 5,
// the loop runs at sizes 1 and 2 and stops at 3: it returns 2 games and leaves 3 in page.
PromotGames Self::ChooseReplacements(PromotGames& page) {
    PromotGames additions;
    while (cullInstalledGames() && !page.empty() &&
           promotGames_Addition.size() < promotGames_Installed.size()) {
        PromotDebug::PrintMessage("Replace Promot Target :{} with :{}",
                                  promotGames_Installed[promotGames_Addition.size()]->ToString(),
                                  page.front()->ToString());
        // emplace_back returns the element just added, so the same game enters this call's result
        // and the pending list. Both must be stored before the erase removes it from page.
        promotGames_Addition.push_back(additions.emplace_back(page.front()));
        page.erase(page.begin());
    }
    return additions;
}

void Self::RequestAdditionResourceFromServer(const PromotGames& games) {
    if (!enablePromot()) return RequestAdditionResourceFail(PromotDebug::HasDisablePromot);
    std::vector<PromotRequestBodyGameResource> wanted;
    // The page was checked against unPromotResourceTypes only, so the types needed for the
    // promoted list are asked for here.
    for (const PromotGame& game : games) {
        wanted.push_back({game->game_id, JsonCustom::EnumIntToString(promotListResourceTypes)});
    }
    StartTask(ServerConnector::RequestGamePromotResources(
        std::bind_front(&Self::RequestAdditionResourceSuccess, this),
        std::bind_front(&Self::RequestAdditionResourceFail, this), std::move(wanted)));
}

void Self::RequestAdditionResourceSuccess(const PromotResponseBodyAdditionPromotGames& reply) {
    PromotDebug::PrintMessage(
        "RequestAdditionResourceSuccess: result count {} old Promot Game Count {}",
        reply.results.size(), promotGames.size());
    for (const PromotGame& result : reply.results) {
        // Looked up afresh for each result, since the erasures below shift the indexes. A second
        // result for a game already settled finds no entry and is skipped.
        const int index = GetAdditionGameIndex(result->game_id);
        if (index < 0 || index >= std::ssize(promotGames_Installed)) {
            PromotDebug::LogError("Unknow Addition Game Id:{}", result->game_id);
            continue;
        }
        const auto addition = promotGames_Addition.begin() + index;
        const auto installed = promotGames_Installed.begin() + index;
        if (ContainTargetResourceTypes(result, promotListResourceTypes)) {
            // The entry from the page is promoted, and only its resources come from the result.
            promotGames.emplace_back(*addition)->resources = result->resources;
            PromotDebug::PrintMessage("Replace Promot Success :{} with :{}",
                                      (*installed)->ToString(), (*addition)->ToString());
        } else {
            PromotDebug::LogError(
                "Replace Promot Fail, Un Contain Promot Resource Type return back to unPromot {}",
                (*addition)->name);
            unPromotGames.push_back(*addition);
        }
        // Both lists lose the same index, which keeps the pairs aligned: with A and B replacing X
        // and Y, settling B removes B and Y and leaves A with X. A rejected game gives up its pair
        // too, so the place of Y is not offered again.
        promotGames_Addition.erase(addition);
        promotGames_Installed.erase(installed);
    }
    InvokePromotGameInfosCallback();
}

void Self::RequestAdditionResourceFail(const std::string& text) {
    PromotDebug::LogError("RequestAdditionResourceFail:{}", text);
    // All pending games return to the front of the further games. promotGames_Installed is left as
    // it is, so once the pending list is empty ChooseReplacements can fill the same places from a
    // later page.
    unPromotGames.insert(unPromotGames.begin(), promotGames_Addition.begin(),
                         promotGames_Addition.end());
    promotGames_Addition.clear();
    InvokePromotGameInfosCallback();
}

// Gives -1 when the id is not pending; among equal ids the first one counts.
int Self::GetAdditionGameIndex(const std::string& game_id) const {
    const auto found =
        std::ranges::find(promotGames_Addition, game_id, &PromotResponseBodyGameInfo::game_id);
    return found == promotGames_Addition.end()
               ? -1
               : static_cast<int>(found - promotGames_Addition.begin());
}

}  // namespace kerbside
