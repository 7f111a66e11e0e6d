/*
 * Checks the parts of the promotion code that work without a server: signing, choosing the
 * address, reading replies, rewriting store links and clearing the cache. The tests call static
 * functions directly and compare exact results, many of them from tables of cases. Settings given
 * to ServerConnector are shared, so a test configures what it needs before it asks. Opened links
 * and log lines are read back from the test environment.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include "engine/base/Files.h"
#include "engine/net/Links.h"
#include "promotion/protocol/JsonCustom.h"
#include "promotion/protocol/ServerConnector.h"
#include "promotion/resources/PromotCache.h"
#include "promotion/store/PromotPlatForm.h"
#include "support/GameTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Protocol = GameTest;

TEST_F(Protocol, ARequestIsSignedAsTheServerExpects) {
    ServerConnector::Configure({.appKey = "fedcba9876543210fedcba9876543210",
                                .appSecretId = "0123456789abcdef0123456789abcdef"});
    const std::string body = JsonCustom::ToJson(
        PromotRequestBodyGameKey("org.example.park", PromotPlatformType::Android));
    EXPECT_EQ(body, R"({"bundle":"org.example.park","platform":"0"})");
    // The time is passed in rather than read from a clock, so the signature can be compared with a
    // fixed value.
    EXPECT_EQ(ServerConnector::GetSign("1700000000", body),
              "6bc8e3f25439b294d485237f4cbfcc5d3fec67d1");
}

TEST_F(Protocol, PlainHttpIsOnlyForThisMachine) {
    // The host has to match as a whole: 127.0.0.1.example begins like the local address and is
    // still turned down for plain http. An unusable combination leaves the address empty.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"https", "promo.example", true},
        {"http", "127.0.0.1", true},
        {"http", "localhost", true},
        {"http", "promo.example", false},
        {"http", "127.0.0.1.example", false},
        {"ftp", "localhost", false},
        {"https", "", false}};
    for (const auto& [scheme, host, isUsed] : cases) {
        ServerConnector::Configure({scheme, host, "8443"});
        EXPECT_EQ(ServerConnector::address(),
                  isUsed ? fmt::format("{}://{}:8443", scheme, host) : "");
    }
}

TEST_F(Protocol, RepliesMayOmitButNotMistype) {
    using Reply = PromotResponseBodyUnPromotGames;
    auto reply = JsonCustom::ToObject<Reply>(R"({"code":"0000","msg":null,"extra":[],"games":[null,
        {"name":"A &amp; B &amp; C","install":"100 - 500","rating_value":4.46,"resources":null}]})");
    ASSERT_TRUE(reply);
    // Entries that were null are usable after this call: the first game was null and now has an
    // empty name.
    reply->CheckAndFixNullError();
    EXPECT_EQ(reply->games.at(0)->name, "");
    EXPECT_EQ(reply->games.at(1)->name, "A & B & C");
    // The range "100 - 500" is shown by its lower end, and 4.46 is rounded to one decimal.
    EXPECT_EQ(reply->games.at(1)->GetInstallCountShowString(), "(100)");
    EXPECT_EQ(reply->games.at(1)->GetRatingValueShowString(), "(4.5)");

    // Each of these fails as a whole instead of giving a half-filled reply: empty text, a list at
    // the top, a number where text belongs, the wrong kind of container, a type far out of range,
    // and nesting so deep that a parser recursing without a limit would run out of stack.
    for (const std::string& bad : std::vector<std::string>{
             "", "[]", R"({"code":0})", R"({"games":{}})", R"({"games":[7]})",
             R"({"games":[{"interstitial":1}]})",
             R"({"games":[{"resources":[{"resource_type":1e99}]}]})", std::string(100'000, '[')}) {
        EXPECT_FALSE(JsonCustom::ToObject<Reply>(bad)) << bad.substr(0, 60);
    }
}

TEST_F(Protocol, TheLenientImportersTakeQuotedNumbers) {
    EXPECT_TRUE(JsonCustom::ImporterFunc_Bool("\"1\""));
    // A word that is no number counts as false, while an unknown resource type below throws.
    EXPECT_FALSE(JsonCustom::ImporterFunc_Bool("yes"));
    EXPECT_EQ(JsonCustom::ImporterFunc_Float("\"4.5\""), 4.5);
    EXPECT_EQ(JsonCustom::ImporterFunc_PromotResourceType("4"), PromotResourceType::ShortVideo);
    EXPECT_ANY_THROW(JsonCustom::ImporterFunc_PromotResourceType(5));
}

TEST_F(Protocol, StoreLinksTakeTheFormOfTheDevice) {
    const std::string web = Links::AndroidStorePages();
    // Each case holds a link, its form on a phone and its form on a desktop. The first shows that
    // DETAILS and ID are recognised in capitals while the package keeps its own spelling. A
    // publisher search becomes a developer page on the desktop, and a link that is no store page
    // passes through unchanged.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"https://x.example/DETAILS?ID=Org.Kite&ref=1", "market://details?id=Org.Kite&ref=1",
         web + "details?id=Org.Kite&ref=1"},
        {"market://search?q=pub:Us", "market://search?q=pub:Us", web + "developer?id=Us"},
        {"https://x.example/dev?id=42", web + "dev?id=42", web + "dev?id=42"},
        {"https://x.example/blog", "https://x.example/blog", "https://x.example/blog"}};
    for (const auto& [link, onPhone, onDesktop] : cases) {
        EXPECT_EQ(PromotPlatForm::CheckTargetUrl(link, PromotPlatformType::Android, false),
                  onPhone);
        EXPECT_EQ(PromotPlatForm::CheckTargetUrl(link, PromotPlatformType::Android, true),
                  onDesktop);
    }
}

TEST_F(Protocol, OnlyWebAndStoreLinksAreOpened) {
    // The last link has an accepted scheme and is still refused for its line break.
    for (const char* link : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh",
                             "mailto:a@b.example", "https://x.example/\n"}) {
        EXPECT_FALSE(PromotPlatForm::OpenMarketPage(link)) << link;
    }
    EXPECT_THAT(Links::Opened(), IsEmpty());
    EXPECT_TRUE(PromotPlatForm::OpenMarketPage("market://details?id=org.example.kite"));
    // The market link is opened in its web form, as on a desktop.
    EXPECT_THAT(Links::Opened(),
                ElementsAre(Links::AndroidStorePages() + "details?id=org.example.kite"));
}

TEST_F(Protocol, TheCacheKeepsItsNewestVideosAndItsNewestOtherFiles) {
    auto written = std::filesystem::file_time_type::clock::now();
    // Each file is dated an hour before the one ahead of it, so 4_c is the newest video, 4_a is
    // two hours older and 4_b four. The name 40_y.png checks that the type is read up to the
    // underscore and not from the first digit.
    for (const char* name : {"4_c.mp4", "0_x.png", "4_a.mp4", "40_y.png", "4_b.mp4", "0_z.png"}) {
        last_write_time(
            std::filesystem::path(PromotCache::SaveFileToCachesDir(name, "bytes", false)),
            written -= 1h);
    }
    // Last read on 14 February 2027 at 08:30:05, which the tests' calendar shows as it is.
    const std::string oldest = launch.folders.cache / "cachePromot/4_b.mp4";
    // The first entry sets the time of the last read, and UTIME_OMIT leaves the time of writing as
    // the loop set it.
    const timespec times[] = {{.tv_sec = 1802593805, .tv_nsec = 0}, {.tv_nsec = UTIME_OMIT}};
    ASSERT_EQ(utimensat(AT_FDCWD, oldest.c_str(), times, 0), 0);

    PromotCache::ClaimCachesDirFiles(2, 0);
    std::vector<std::string> left;
    for (const auto& file : files::List(launch.folders.cache / "cachePromot"))
        left.push_back(file.filename());
    // In name order 40_y comes before 4_a, because the digit 0 sorts before the underscore.
    EXPECT_THAT(left, ElementsAre("0_x.png", "0_z.png", "40_y.png", "4_a.mp4", "4_c.mp4"));
    EXPECT_TRUE(Logged("Delete Cache File4_b.mp4 -> 2027/02/14 08:30:05 -> Time:"));
}

}  // namespace
}  // namespace kerbside
