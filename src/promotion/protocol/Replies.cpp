#include "promotion/protocol/Replies.h"

#include "engine/base/Strings.h"

namespace kerbside {
namespace {

void Repair(const PromotGames& games) {
    for (const PromotGame& game : games) game->name = ReplaceAll(game->name, "&amp;", "&");
}

}  // namespace

void PromotResponseBodyOnPromotGames::CheckAndFixNullError() {
    Repair(inner_games);
    Repair(ext_games);
}

void PromotResponseBodyUnPromotGames::CheckAndFixNullError() {
    Repair(games);
}
void PromotResponseBodyAdditionPromotGames::CheckAndFixNullError() {
    Repair(results);
}

}  // namespace kerbside
