/*
 * Answers the game's promotion requests over real HTTP or HTTPS on the loopback interface. A
 * request is recorded, answered from the invented games, and handed to tamper, which may change
 * the reply before it is sent. Paths under /files/ return the bytes of a resource, and all others
 * must carry a valid signature. Handlers run on the server's threads, so the mutex guards the
 * record, while the lists of games are read without a copy and should stay unchanged during
 * requests.
 */
#include "promotion/PromotionServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include "engine/base/Strings.h"
#include "engine/image/ImageCodec.h"
#include "engine/net/Digests.h"

namespace kerbside {
namespace {

using namespace std::chrono_literals;
using Game = PromotionServer::Game;

/// Hills under a sun, in colours that follow from the name.
std::string Picture(const std::string& name, int width, int height) {
    // Six hex digits of the digest make 24 bits, which fit the seed and come out the same in every
    // run.
    const auto seed =
        static_cast<uint32_t>(std::stoul(digests::Md5(name).substr(0, 6), nullptr, 16));
    const Colour sky = Lerp(Colour::Hex(seed), colours::white, 0.4f);
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Both axes are divided by the height, so the sun stays round in wide pictures: at 160
            // by 90, x runs to almost 1.78 and y to almost 1.
            const Vec2 at = Vec2(x, y) / static_cast<float>(height);
            // The hills end between 0.25 and 0.45 and the sun spans 0.58 to 0.86, so the two never
            // overlap.
            const bool isHill =
                at.y < 0.35f + 0.1f * std::sin(at.x * 6 + static_cast<float>(seed % 7));
            const bool isSun = Distance(at, {0.35f, 0.72f}) < 0.14f;
            bitmap.At(x, y) = ToPixel(isHill  ? Colour::Hex(~seed)
                                      : isSun ? Colour::Hex(0xFFE08A)
                                              : sky);
        }
    }
    return EncodePng(bitmap);
}

// Texts go in unescaped, so invented names must not contain quotes or backslashes. An empty list
// gives "[]".
std::string ToJson(const std::vector<Game>& games) {
    std::vector<std::string> entries;
    for (const Game& game : games) {
        std::vector<std::string> resources;
        for (const auto& r : game.resources) {
            resources.push_back(fmt::format(
                R"({{"resource_id":"{}","resource_type":{},"name":"{}","md5":"{}","url":"{}"}})",
                r.id, static_cast<int>(r.type), r.name, r.md5, r.url));
        }
        entries.push_back(fmt::format(
            R"({{"name":"{}","game_id":"{}","url":"{}","price":"{}","install":"100,000 - 500,000",)"
            R"("rating_value":4.46,"rating_count":"1,204","resources":[{}]}})",
            game.name, game.id, game.url, game.price, Join(resources, ",")));
    }
    return "[" + Join(entries, ",") + "]";
}

// The certificate names itself as issuer and is signed with its own key, so no known authority
// vouches for it and a client that checks certificates has to refuse it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    const unsigned char host[] = "127.0.0.1";
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from now for 3600 seconds, which is ample for a test.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because it covers the fields set above. Ed25519 does its own hashing, so
    // no digest may be named.
    X509_sign(certificate.get(), key.get(), nullptr);
    // The server's TLS context takes its own references, so both can be released on return.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

// Takes a copy because looking up a missing parameter in the map inserts an empty one.
bool IsSigned(PromotionServer::Request request) {
    std::string text = request.body + request.query["timestamp"] + PromotionServer::secret +
                       request.query["appkey"];
    // Sorting the characters makes the order of the parts irrelevant: "b a1" becomes "1ab" before
    // it is hashed. The client has to drop spaces and sort in the same way.
    std::erase(text, ' ');
    std::ranges::sort(text);
    return request.query["appkey"] == PromotionServer::key &&
           request.query["sign"] == digests::Sha1(text);
}

}  // namespace

PromotionServer::PromotionServer(Security security)
    : server(security == Security::None ? std::make_unique<httplib::Server>()
                                        : MakeSelfSignedServer()) {
    const auto handle = [this](const httplib::Request& in, httplib::Response& out) {
        Request request{in.path, {in.params.begin(), in.params.end()}, in.body};
        Reply reply;
        {
            // Tamper runs under this lock, so it must not call Received, which would wait for the
            // same mutex. The wait for a hanging reply comes after the lock is released, so that
            // other requests and the test itself can go on.
            const std::scoped_lock lock(mutex);
            reply = Answer(received.emplace_back(request));
            if (tamper) tamper(request, reply);
        }
        while (reply.hangs && !isStopping) std::this_thread::sleep_for(5ms);

        out.status = reply.status;
        // Comes after the status because a redirect sets a status of its own.
        if (!reply.redirect.empty()) out.set_redirect(reply.redirect);
        if (!reply.isCutShort) return out.set_content(reply.body, "application/octet-stream");
        // Announces twice the length and then gives up: a body of 100 bytes is promised as 200, so
        // the client sees the connection end halfway. The body is copied because the provider runs
        // after this handler has returned.
        out.set_content_provider(reply.body.size() * 2, "application/octet-stream",
                                 [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                     sink.write(body.data(), body.size());
                                     return false;
                                 });
    };
    server->Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
    // The system picks a free port, so tests can run side by side. It is known before the thread
    // starts, and Invent needs it for its links.
    port = server->bind_to_any_port("127.0.0.1");
    listener = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::sleep_for(1ms);
}

PromotionServer::~PromotionServer() {
    Stop();
}

void PromotionServer::Stop() {
    // The first call does the work, so the destructor may follow an explicit Stop without joining
    // twice. The flag is raised before the join because hanging handlers watch it and would
    // otherwise never end.
    if (isStopping.exchange(true)) return;
    server->stop();
    listener.join();
}

Game PromotionServer::Invent(const std::string& id, const std::string& name,
                             const std::string& video) const {
    Game game{.id = id, .name = name, .url = "market://details?id=org.example." + id};
    const auto add = [&](PromotResourceType type, const std::string& file,
                         const std::string& bytes) {
        // The id is the game's id and the number of the type: kite's icon is kite0 and its video
        // kite4.
        const std::string resourceId = id + ToText(static_cast<int>(type));
        game.resources.push_back({type, resourceId, file, bytes, digests::Md5(bytes),
                                  fmt::format("http://127.0.0.1:{}/files/{}", port, resourceId)});
    };
    // The icon must stay first, since the list of further games cuts each game down to its first
    // resource.
    add(PromotResourceType::Icon, "icon.png", Picture(name, 64, 64));
    add(PromotResourceType::InterstitialHouseAd, "card.png", Picture(name, 160, 90));
    add(PromotResourceType::RectangleHouseAd, "wide.png", Picture(name, 128, 72));
    add(PromotResourceType::FullScreenHouseAd, "full.png", Picture(name, 192, 108));
    add(PromotResourceType::ShortVideo, "clip.mp4", video);
    return game;
}

std::vector<PromotionServer::Request> PromotionServer::Received(std::string_view pathStart) const {
    const std::scoped_lock lock(mutex);
    // Copied under the lock, so the caller can look at the result while further requests arrive.
    std::vector<Request> matching = received;
    std::erase_if(matching,
                  [&](const Request& request) { return !request.path.starts_with(pathStart); });
    return matching;
}

PromotionServer::Reply PromotionServer::Answer(const Request& request) const {
    if (request.path.starts_with("/files/")) return AnswerWithFile(request.path);
    // A refusal still has status 200; the code in the body tells it from success.
    if (!IsSigned(request)) return {R"({"code":"2001","msg":"bad signature"})"};

    std::string members;
    std::vector<Game> games;
    if (request.path == "/game/promote/enable") {
        members = fmt::format(
            R"(,"enable_promote_other":{},"account_url":"market://search?q=pub:Example",)"
            R"("game_url":"market://details?id=org.example.park")",
            promotes);
    } else if (request.path == "/game/promote/active/list") {
        members = R"(,"ext_games":null,"inner_games":)" + ToJson(promoted);
    } else if (request.path == "/game/promote/inactive/list") {
        // The text searched for is eight characters long, so the number starts right after it and
        // ends at the closing quote. Pages count from 1: with seven games and three to a page,
        // page 3 covers index 6 alone and page 4 is empty.
        const size_t page = std::stoul(request.body.substr(request.body.find(R"("page":")") + 8));
        for (size_t i = (page - 1) * pageSize; i < std::min(page * pageSize, further.size()); ++i) {
            games.emplace_back(further[i]).resources.resize(1);
        }
        members = R"(,"games":)" + ToJson(games);
    } else if (request.path == "/game/resource/list") {
        std::ranges::copy_if(further, std::back_inserter(games), [&](const Game& game) {
            // The quotes make the whole id match, so "ant" is not found within a longer id.
            // Results keep the order of the server's list, not that of the request.
            return Contains(request.body, '"' + game.id + '"');
        });
        members = R"(,"results":)" + ToJson(games);
    }
    // Signed paths without a branch above, such as the statistics, get the bare success code.
    return {R"({"code":"0000","msg":"ok")" + members + "}"};
}

PromotionServer::Reply PromotionServer::AnswerWithFile(const std::string& path) const {
    for (const auto* games : {&promoted, &further}) {
        for (const Game& game : *games) {
            for (const Resource& resource : game.resources) {
                // The path begins with a slash, so it has to match the resource's whole id.
                if (resource.url.ends_with(path)) return {resource.bytes};
            }
        }
    }
    return {.status = 404};
}

}  // namespace kerbside
