/*
 * Runs the promotion client against a local server that misbehaves in one chosen way per case, for
 * half a minute of constant asking. Each case changes the server first, then points the client at
 * it, and afterwards the same limits are checked for all: frame time, number of requests, what was
 * logged and where files were written. The remaining tests look at single transfers: certificates,
 * errors and time-outs, and whether one failing download blocks another.
 */
#include <fmt/core.h>

#include "engine/base/Files.h"
#include "promotion/PromotionTest.h"

namespace kerbside {
namespace {

using Request = PromotionServer::Request;
using Reply = PromotionServer::Reply;

// One way for the server to go wrong, with the most requests the client may then send. The default
// of 2 suits faults that already spoil the first reply, so that the chain does not get further.
struct Misbehaviour {
    std::string name;
    std::function<void(PromotionServer&)> setUp;
    size_t maxRequests = 2;  ///< In half a minute.
    bool isSlow = false;

    // GoogleTest finds this by argument-dependent lookup and, through PrintToStringParamName, uses
    // the output as the test's name. Names must therefore be unique and free of spaces and
    // punctuation.
    friend void PrintTo(const Misbehaviour& bad, std::ostream* out) { *out << bad.name; }
};

// Returns a set-up step that alters replies whose path begins with pathStart, so "/" alters them
// all. Both lambdas capture by value, because they are called long after this function has
// returned.
std::function<void(PromotionServer&)> Spoil(const std::string& pathStart,
                                            std::function<void(Reply&)> spoil) {
    return [=](PromotionServer& server) {
        server.tamper = [=](const Request& request, Reply& reply) {
            if (request.path.starts_with(pathStart)) spoil(reply);
        };
    };
}

// Changes what the server says about its files and leaves the replies themselves well formed.
std::function<void(PromotionServer&)> Describe(
    std::function<void(PromotionServer::Resource&)> change) {
    return [=](PromotionServer& server) {
        for (auto& game : server.promoted) std::ranges::for_each(game.resources, change);
    };
}

// Four requests of the chain, and eight files at 0, 10, 20 and 30 seconds.
constexpr size_t withRetries = 4 + 8 * 4;

// Sizes are written as shifts: 3 << 20 is 3 MiB and 7 << 20 is 7 MiB. In ControlCharacter the
// doubled backslash appends the six characters of a JSON escape, not a zero byte.
const Misbehaviour misbehaviours[] = {
    {"Down", [](PromotionServer& server) { server.Stop(); }},
    {"Hanging", Spoil("/", [](Reply& reply) { reply.hangs = true; }), 2, true},
    {"Failing", Spoil("/", [](Reply& reply) { reply.status = 500; })},
    {"Garbage", Spoil("/", [](Reply& reply) { reply.body = "\xff\xfe{\"code\":{{\n"; })},
    {"Truncated", Spoil("/", [](Reply& reply) { reply.isCutShort = true; })},
    {"Oversized", Spoil("/", [](Reply& reply) { reply.body.append(3 << 20, ' '); })},
    {"Echoing",
     [](PromotionServer& server) {
         // The request is taken by value, since looking up a query entry with [] needs one that
         // can be changed.
         server.tamper = [](Request request, Reply& reply) {
             // Sends the key and signature back in an error, so a client that logs error bodies
             // would put them in the log, where the test looks for them.
             reply = {request.query["appkey"] + " signed=" + request.query["sign"], 404};
         };
     }},
    {"HangingFiles", Spoil("/files", [](Reply& reply) { reply.hangs = true; }), 9, true},
    {"OversizedFiles", Spoil("/files/kite0", [](Reply& reply) { reply.body.resize(7 << 20); }),
     withRetries},
    {"WrongDigest", Spoil("/files", [](Reply& reply) { reply.body += "!"; }), withRetries},
    {"AlwaysExpired",
     Spoil("/files",
           [](Reply& reply) {
               reply = {"<Expires>", 403};
           }),
     60},
    {"RedirectToAFile",
     Spoil("/files", [](Reply& reply) { reply.redirect = "file:///etc/passwd"; }), withRetries},
    {"FileScheme", Describe([](auto& resource) { resource.url = "file:///etc/passwd"; }), 4},
    {"PathInIdentifier", Describe([](auto& resource) { resource.id += "/../../escaped"; }), 4},
    {"PathInName", Describe([](auto& resource) { resource.name = "a./../../escaped"; }), 4},
    {"ControlCharacter", Describe([](auto& resource) { resource.id += "\\u0000"; }), 4},
    {"TwoDigestsForOneIdentifier", Describe([](auto& resource) { resource.id = "same"; }),
     withRetries},
    {"EndlessEmptyPages",
     Spoil("/game/promote/inactive",
           [](Reply& reply) { reply.body = R"({"code":"0000","games":[{}]})"; }),
     16},
};

class BadServer : public PromotionTest, public testing::WithParamInterface<Misbehaviour> {};

TEST_P(BadServer, CausesNoStallNoFloodNoLeakAndNoStrayFile) {
    // The fault has to be in place before the client knows the address, so that even the first
    // request meets it.
    GetParam().setUp(server);
    if (GetParam().isSlow) patience = 1ms;
    PointAt(server);
    Manager();
    RunFrames();

    const Ref<SceneObject> view = CreateObject("View");
    Manager()->GetUnPromotGameInfos(
        view, [](const auto&) {}, 0);
    // Asking for all four kinds again and again would break the request limit if each question
    // started a transfer of its own.
    Play(30s, [&] {
        // As impatient as a screen full of views.
        Manager()->IsPromotBannerReady();
        Manager()->IsPromotInterstitialReady();
        Manager()->IsPromotFullScreenInterstitialReady();
        Manager()->IsPromotVideoReady();
    });
    // A frame that waited for the server would take seconds; the game's own work takes a few
    // milliseconds.
    EXPECT_LT(longestFrame, 0.5s);

    const std::vector<Request> requests = server.Received();
    EXPECT_LE(requests.size(), GetParam().maxRequests);
    EXPECT_FALSE(Logged(PromotionServer::key) || Logged(PromotionServer::secret));
    // Each request carries its own signature, so all of them are looked for. The copy is needed
    // because [] on the query is not const.
    for (Request request : server.Received("/game")) EXPECT_FALSE(Logged(request.query["sign"]));
    // Directories may be anywhere, but a file must lie directly in one of three folders. An
    // identifier or name with "../" in it that was used as a path would put its file somewhere
    // else.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Path())) {
        const auto folder = entry.path().parent_path();
        EXPECT_TRUE(entry.is_directory() || folder == launch.folders.cache / "cachePromot" ||
                    folder == launch.folders.data || folder == launch.folders.state)
            << entry.path();
        // This text is how the first line of a Unix passwd file begins, so finding it would mean
        // that a file: address had been followed.
        EXPECT_FALSE(Contains(files::Read(entry.path()).value_or(""), "root:x:")) << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Each, BadServer, testing::ValuesIn(misbehaviours),
                         testing::PrintToStringParamName());

using Transfers = PromotionTest;

TEST_F(Transfers, AnUntrustedCertificateGetsNoRequest) {
    const PromotionServer impostor(PromotionServer::Security::UntrustedCertificate);
    PointAt(impostor, "https");
    Manager();
    Play(1s);
    EXPECT_TRUE(Logged("certificate"));
    // An empty list shows that the connection ended at the handshake, before any key or signature
    // was sent.
    EXPECT_THAT(impostor.Received(), testing::IsEmpty());
}

TEST_F(Transfers, EndInALaterFrameWithTheStatusTheBodyOrATimeOut) {
    server.tamper = [](const Request& request, Reply& reply) {
        reply = {.body = "why", .status = 403, .hangs = request.path == "/slow"};
    };
    const std::string origin = fmt::format("http://127.0.0.1:{}", server.port);
    const auto refused = Transfer::Get(origin + "/refused", {});
    const auto slow = Transfer::Get(origin + "/slow", {.seconds = 1});
    // No frame has run since the transfers were started, and a result is only delivered in a later
    // one.
    EXPECT_FALSE(refused->IsDone());
    Play(0.1s);
    EXPECT_THAT(refused->Error(), testing::HasSubstr("403"));
    EXPECT_EQ(refused->Body(), "why");
    EXPECT_THAT(slow->Error(), testing::HasSubstr("Timeout"));
}

TEST_F(Transfers, AFailingDownloadHoldsUpNoOther) {
    // Spoil returns a set-up step, which is applied to the server at once.
    Spoil("/files/kite", [](Reply& reply) { reply.status = 500; })(server);
    // Set on the template before the manager is first asked for. With a single loading slot, a
    // failing kite download that held on to it would keep moss from ever loading.
    Template("PromotSystemManagers").Get<PromotSystemManagers>()->maxResourceLoading = 1;
    PointAt(server);
    Play(1s, [] { Manager()->IsPromotVideoReady(); });
    EXPECT_EQ(Manager()->GetPromotVideoInfo(nullptr)->game_id, "moss");
}

}  // namespace
}  // namespace kerbside
