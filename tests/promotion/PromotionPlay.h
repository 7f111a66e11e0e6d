/*
 * Plays scripts of the playtest language against the whole game, with a local promotion server
 * behind it. The constructor fills the server with games and then enters its address and keys as
 * overrides, which has to happen before a script starts the game. Scripts and direct checks on the
 * server can alternate within one test, as the session lives until TearDown.
 */
#pragma once

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "playtest/Language.h"
#include "promotion/PromotionServer.h"
#include "support/EngineTest.h"
#include "support/TestClip.h"

namespace kerbside {

/// The whole game under a playtest script, pointed at a server of three games and seven more.
class PromotionPlay : public testing::Test {
protected:
    PromotionPlay() {
        const std::string clip = TestClip().Encode();
        server.promoted = {server.Invent("kite", "Kite &amp; Key", clip),
                           server.Invent("moss", "Moss Golf", clip),
                           server.Invent("tram", "Tiny Tram Tycoon", clip)};
        server.promoted[1].price = "$1.99";
        for (const std::string name : {"Ant", "Bee", "Cod", "Doe", "Eel", "Fox", "Gnu"}) {
            server.further.push_back(server.Invent(ToLower(name), name + " Dash"));
        }
        Set("addressHeader", "http");
        Set("addressIP", "127.0.0.1");
        Set("port", ToText(server.port));
        Set("appKey", PromotionServer::key);
        Set("appSecretId", PromotionServer::secret);
    }

    void TearDown() override { session.Finish(); }

    /// Throws at the first line that fails.
    void Play(const std::string& script) {
        for (const std::string& line : Split(script, '\n')) {
            try {
                // Lines run one at a time, so those before a failing line have already taken
                // effect.
                playtest::Language::Get().Execute(session, playtest::Line(line));
            } catch (const std::exception& error) {
                playtest::Language::Get().Dump();
                throw playtest::Failure(fmt::format("{}: {}", Trim(line), error.what()));
            }
        }
    }

    // Declared before the session and so destroyed after it: the game never outlives the server it
    // talks to.
    PromotionServer server;
    playtest::Session session;

private:
    void Set(const std::string& setting, const std::string& value) {
        Play(fmt::format(R"(override PromotSystemManagers PromotSystemManagers.{} "{}")", setting,
                         value));
    }
};

}  // namespace kerbside
