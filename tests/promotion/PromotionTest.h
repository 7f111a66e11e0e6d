#pragma once

#include <thread>

#include "engine/base/Strings.h"
#include "engine/content/Template.h"
#include "engine/net/Transfer.h"
#include "promotion/PromotionServer.h"
#include "promotion/manager/PromotSystemManagers.h"
#include "support/GameTest.h"

namespace kerbside {

/// A game, and a server that promotes two games and lists seven more.
class PromotionTest : public GameTest {
protected:
    PromotionTest() {
        server.promoted = {server.Invent("kite", "Kite &amp; Key"),
                           server.Invent("moss", "Moss Golf")};
        for (const std::string name : {"Ant", "Bee", "Cod", "Doe", "Eel", "Fox", "Gnu"}) {
            server.further.push_back(server.Invent(ToLower(name), name + " Dash"));
        }
    }

    /// Enters a server in the manager's template, as a publisher would.
    static void PointAt(const PromotionServer& target, const std::string& scheme = "http") {
        const auto settings = Template("PromotSystemManagers").Get<PromotSystemManagers>();
        settings->addressHeader = scheme;
        settings->addressIP = "127.0.0.1";
        settings->port = ToText(target.port);
        settings->appKey = PromotionServer::key;
        settings->appSecretId = PromotionServer::secret;
    }

    static Ref<PromotSystemManagers> Manager() { return PromotSystemManagers::Instance(); }

    /// Lets game time pass, except while the server has yet to answer.
    void Play(Duration time, const std::function<void()>& everyFrame = {}) {
        for (int frame = 0; frame < time.count() * framesPerSecond; ++frame) {
            const auto began = std::chrono::steady_clock::now();
            RunFrames();
            longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - began);
            if (everyFrame) everyFrame();
            for (auto waited = 0ms; Transfer::AnyUnderWay() && waited < patience; waited += 1ms) {
                std::this_thread::sleep_for(1ms);
                Transfer::UpdateAll();
            }
        }
    }

    void Connect() {
        PointAt(server);
        Manager();
        Play(1s);
    }

    PromotionServer server;
    std::chrono::milliseconds patience = 10s;  ///< For each frame.
    /// Of the game's own work, without the waits for the server.
    std::chrono::steady_clock::duration longestFrame{};
};

}  // namespace kerbside
