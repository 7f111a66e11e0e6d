#pragma once

#include "promotion/protocol/PromotedGame.h"

namespace kerbside {

/// The promoted games that have a verified resource of each of some types.
struct PromotResourceReadyInfo {
    PromotResourceTypes resourceTypes;  ///< In rising order.
    PromotGames resourceReadyGames;
};

using PromotReadyGroup = std::shared_ptr<PromotResourceReadyInfo>;

}  // namespace kerbside
