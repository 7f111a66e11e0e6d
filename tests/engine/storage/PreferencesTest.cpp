/*
 * Checks what the preference store keeps through restarts, a disk that takes no writes, sudden
 * kills and a second copy of the game. The usual path is to set values through `Preferences`, let
 * frames run so that they reach the database, then call `Restart()` and read them back from the
 * file. Tests that write to the game's own file behind its back, or fork a process that will use
 * it, reset `application` first so that the running game has let go of it. The last test works on
 * `PreferenceFile` directly, at a path of its own.
 */
#include <csignal>
#include <limits>
#include <thread>

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/storage/PreferenceFile.h"
#include "engine/storage/Saving.h"

namespace kerbside {
namespace {

/// While it lives, no file can be written to.
class FullDisk {
public:
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignored, it
    // lets the write fail with an error that the code under test can handle. Only the soft limit
    // drops to 0. The hard limit stays as it was, so the destructor may raise the soft one again
    // without privileges. The limit holds for regular files written anywhere in the process.
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

// The key carries both kinds of quote, SQL and a format placeholder, so it comes back only if it
// is treated as plain data throughout.
TEST_F(Saving, ValuesKeepTheirTypesAndKeysHoldAnyText) {
    const std::string oddKey = "it's \"odd\"; DROP TABLE preferences; {0}";
    Preferences::SetInt(oddKey, -5);
    Preferences::SetFloat("whole", 2);
    Preferences::SetString("digits", "12");
    Preferences::SetInt("removed", 1);
    // Writes "removed" to the file first, so that the removal has to delete a stored row and not
    // merely forget a pending change.
    RunFrames();
    Preferences::Remove("removed");
    Restart();

    EXPECT_EQ(Preferences::GetInt(oddKey), -5);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetString("digits"), "12");
    // Text is not converted to a number, even when it is all digits: the fallback 7 comes back,
    // not 12.
    EXPECT_EQ(Preferences::GetInt("digits", 7), 7);
    EXPECT_FALSE(Preferences::Has("removed"));
}

// A stored number is rounded and clamped to the type asked for: 12.6 reads as the int 13,
// 3000000000 as the largest int, and 1e300 as the largest of either type. Asked for as text, it
// gives the fallback.
TEST_F(Saving, StoredNumbersAreReadAsEitherKindWithinItsRange) {
    struct Case {
        const char* stored;
        int asInt;
        float asFloat;
    };
    const Case cases[] = {
        {"3686.0", 3686, 3686},
        {"12.6", 13, 12.6f},
        {"3000000000", std::numeric_limits<int>::max(), 3e9f},
        {"-3000000000", std::numeric_limits<int>::lowest(), -3e9f},
        {"1e300", std::numeric_limits<int>::max(), std::numeric_limits<float>::max()},
    };
    // Gives the game something to store, so that the table exists before rows are inserted into it
    // by hand.
    Preferences::SetInt("made", 1);
    Restart();
    application.reset();
    for (const Case& each : cases) {
        // The same text serves as quoted key and as bare numeric value, so each row can be looked
        // up by its `stored` field.
        Sql(fmt::format("INSERT INTO preferences VALUES('{0}', {0})", each.stored));
    }
    Restart();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stored);
        // No case expects -7, so a missing row cannot pass for a value that was read.
        EXPECT_EQ(Preferences::GetInt(each.stored, -7), each.asInt);
        EXPECT_EQ(Preferences::GetFloat(each.stored, -7), each.asFloat);
        EXPECT_EQ(Preferences::GetString(each.stored, "none"), "none");
    }
    // Which the game can tell from the file itself.
    EXPECT_THAT(Told(), testing::HasSubstr("changed"));
}

// SQLite takes a file of no bytes for an empty database, so it must raise no notice and must not
// be set aside as damaged.
TEST_F(Saving, AnEmptyFileIsASaveNotYetWrittenTo) {
    application.reset();
    ASSERT_TRUE(files::Write(File(), ""));
    Restart();
    EXPECT_EQ(Told(), "");
    Preferences::SetInt("coins", 5);
    RunFrames();
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    EXPECT_FALSE(std::filesystem::exists(Beside(".damaged")));
}

TEST_F(Saving, AFullDiskIsReportedOnceSparesTheSaveAndIsTriedAgain) {
    Preferences::SetInt("coins", 5);
    Restart();
    int coinsWhileFull = 0;
    {
        const FullDisk full;
        Preferences::SetInt("coins", 6);
        Run(10s);
        Restart();
        // Only read here and checked after the scope: while the limit holds, a failure report
        // going to a file could not be written either.
        coinsWhileFull = Preferences::GetInt("coins");
        Preferences::SetInt("coins", 7);
        Run(10s);
    }
    EXPECT_EQ(coinsWhileFull, 5);
    // Ten seconds of failing saves log one line in each of the two runs. The 6 set in the first
    // run is lost with it, while the 7 is still pending when the limit is lifted.
    EXPECT_EQ(CountLogged("cannot be saved"), 2);

    Run(3s);
    EXPECT_TRUE(Logged("saved again"));
    EXPECT_EQ(Told(),
              "Your progress can't be saved: the disk is full. It will be saved again when there "
              "is room.\nYour progress is being saved again.\n");
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 7);
}

// The nth purchase takes the coins to -3n and marks item n as owned, so `paidFor()` works out from
// the coins which item has to exist. Both changes are made before the same frame and must reach
// the file together.
TEST_F(Saving, AKilledGameHoldsBothHalvesOfAPurchaseOrNeither) {
    constexpr int price = 3;
    const auto owned = [](int item) { return fmt::format("item{}_owned", item); };
    const auto paidFor = [] { return -Preferences::GetInt("coins") / price; };

    for (int attempt = 0; attempt < 25; ++attempt) {
        application.reset();
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t buyer = fork();
        if (buyer == 0) {
            Restart();
            for (bool isFirst = true;; isFirst = false) {
                Preferences::SetInt("coins", Preferences::GetInt("coins") - price);
                Preferences::SetInt(owned(paidFor()), 1);
                RunFrames();
                // Closing the last write end gives the parent end-of-file, which tells it that the
                // first purchase has been through its frames. The parent closes its own copy of
                // that end, or its read would never return.
                if (isFirst) close(started[1]);
            }
        }
        close(started[1]);
        char nothing = 0;
        // Every other buyer may be killed while it is still opening the file.
        if (attempt % 2 == 0) {
            EXPECT_EQ(read(started[0], &nothing, 1), 0);
        }
        close(started[0]);
        // Spreads the kills over 0 to 9 ms: attempt 1 waits 7919 µs and attempt 2 waits 15838 -
        // 9000 = 6838 µs.
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 7919 % 9000));
        kill(buyer, SIGKILL);
        waitpid(buyer, nullptr, 0);

        Restart();
        // One entry for the coins and one for each item bought. Attempt 0 waits for a purchase, so
        // the save is never empty here.
        ASSERT_EQ(static_cast<int>(Preferences::List().size()), paidFor() + 1);
        ASSERT_TRUE(Preferences::Has(owned(paidFor())));
    }
    // The 13 even attempts, 0 to 24, each wait for at least one purchase, and the save carries
    // over between attempts.
    EXPECT_GE(paidFor(), 13);
    EXPECT_FALSE(Logged("damaged"));
}

TEST_F(Saving, AFileThatOthersCouldShareWhenTheGameWasKilledStillOpens) {
    application.reset();
    std::filesystem::create_directories(File().parent_path());
    const pid_t writer = fork();
    if (writer == 0) {
        // As saves were once made: each commit took its locks and left them, and the journal was
        // never folded into the file.
        sqlite3* database = nullptr;
        sqlite3_open(File().c_str(), &database);
        sqlite3_exec(database,
                     "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                     "PRAGMA wal_autocheckpoint = 0;"
                     "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                     "INSERT INTO preferences VALUES('coins', 40), ('name', 'Ada');"
                     "UPDATE preferences SET value = 41 WHERE key = 'coins'",
                     nullptr, nullptr, nullptr);
        // An ordinary close of the last connection would fold the journal in and delete it; the
        // kill leaves it beside the file.
        kill(getpid(), SIGKILL);
    }
    waitpid(writer, nullptr, 0);
    ASSERT_GT(std::filesystem::file_size(File().string() + "-wal"), 0);

    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 41);
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
    Preferences::SetInt("coins", 42);
    WriteAsset("scenes/Empty.yaml", "objects: []");
    LoadScene("Empty");
    // Reads the file without its journal, so by the time the scene has loaded, 42 must be in the
    // database itself.
    EXPECT_EQ(FileAloneHolds("coins"), "42");
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 42);
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
    EXPECT_FALSE(Logged("damaged"));
}

// The second copy loads nothing although the save holds 5 coins, so what it has does not stem from
// the file. It must go on refusing after the first has gone, or its 1 would replace the 5.
TEST_F(Saving, ASecondCopyOfTheGameSavesNothingEvenOnceTheFirstHasGone) {
    const auto path = launch.folders.data / "shared.db";
    auto first = std::make_unique<PreferenceFile>(path);
    ASSERT_TRUE(first->Load().empty());
    ASSERT_TRUE(first->Save({{"coins", 5}}, {"coins"}));
    PreferenceFile second(path);
    EXPECT_TRUE(second.Load().empty());
    ASSERT_EQ(second.TakeNotices().size(), 1);

    const StoredValues spent{{"coins", 1}};
    const auto start = std::chrono::steady_clock::now();
    for (int attempt = 0; attempt < 5; ++attempt) EXPECT_FALSE(second.Save(spent, {"coins"}));
    // Five refusals within 100 ms show that a save does not wait for the other copy's lock.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
    first.reset();
    EXPECT_FALSE(second.Save(spent, {"coins"}));
    EXPECT_TRUE(second.TakeNotices().empty());
    EXPECT_EQ(PreferenceFile(path).Load(), (StoredValues{{"coins", 5}}));
}

}  // namespace
}  // namespace kerbside
