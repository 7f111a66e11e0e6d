#pragma once

#include <string>

#include "promotion/protocol/PromotedGame.h"

// What the promotion server answers.
namespace kerbside {

struct PromotResponseBodyMessage {
    std::string code;  ///< "0000" is success.
    std::string msg;

    std::string ResponeState() const { return "{" + code + "," + msg + "}"; }
    std::string ToString() const { return ResponeState(); }
    /// Repairs what servers are known to get wrong.
    void CheckAndFixNullError() {}

    void Fields(auto& field) { field("code", code)("msg", msg); }
};

struct PromotResponseBodyPromotFlag : PromotResponseBodyMessage {
    bool enable_promote_other = false;
    std::string account_url;  ///< The publisher's page in the store.
    std::string game_url;     ///< This game's.

    void Fields(auto& field) {
        PromotResponseBodyMessage::Fields(field);
        field("enable_promote_other", enable_promote_other);
        field("account_url", account_url)("game_url", game_url);
    }
};

struct PromotResponseBodyOnPromotGames : PromotResponseBodyMessage {
    PromotGames inner_games;
    PromotGames ext_games;

    void CheckAndFixNullError();

    void Fields(auto& field) {
        PromotResponseBodyMessage::Fields(field);
        field("inner_games", inner_games)("ext_games", ext_games);
    }
};

struct PromotResponseBodyUnPromotGames : PromotResponseBodyMessage {
    PromotGames games;

    void CheckAndFixNullError();

    void Fields(auto& field) {
        PromotResponseBodyMessage::Fields(field);
        field("games", games);
    }
};

struct PromotResponseBodyAdditionPromotGames : PromotResponseBodyMessage {
    PromotGames results;

    void CheckAndFixNullError();

    void Fields(auto& field) {
        PromotResponseBodyMessage::Fields(field);
        field("results", results);
    }
};

}  // namespace kerbside
