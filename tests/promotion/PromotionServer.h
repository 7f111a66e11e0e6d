#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "promotion/protocol/PromotTypes.h"

namespace httplib {
class Server;
}

namespace kerbside {

/// A real promotion server on the loopback interface, with invented games. Set it up before the
/// game talks to it.
class PromotionServer {
public:
    struct Request {
        std::string path;
        std::map<std::string, std::string> query;
        std::string body;
    };

    struct Reply {
        std::string body;
        int status = 200;
        std::string redirect;
        bool isCutShort = false;
        bool hangs = false;  ///< Until the server stops.
    };

    struct Resource {
        PromotResourceType type;
        std::string id;
        std::string name;
        std::string bytes;
        std::string md5;
        std::string url;
    };

    struct Game {
        std::string id;  ///< Its package is "org.example." and this.
        std::string name;
        std::string url;
        std::string price;
        std::vector<Resource> resources;
    };

    enum class Security { None, UntrustedCertificate };

    static constexpr const char* key = "fedcba9876543210fedcba9876543210";
    static constexpr const char* secret = "0123456789abcdef0123456789abcdef";

    explicit PromotionServer(Security security = Security::None);
    ~PromotionServer();
    void Stop();

    /// With a picture of each kind, and these bytes as its video.
    Game Invent(const std::string& id, const std::string& name,
                const std::string& video = "no film") const;

    /// The requests so far whose path starts like this.
    std::vector<Request> Received(std::string_view pathStart = "/") const;

    int port = 0;
    bool promotes = true;
    std::vector<Game> promoted;
    std::vector<Game> further;
    size_t pageSize = 3;
    /// Sees every reply before it is sent, on the server's thread.
    std::function<void(const Request&, Reply&)> tamper;

private:
    Reply Answer(const Request& request) const;
    Reply AnswerWithFile(const std::string& path) const;

    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    std::atomic<bool> isStopping = false;
    mutable std::mutex mutex;
    std::vector<Request> received;
};

}  // namespace kerbside
