#include <csignal>
#include <thread>

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/base/Files.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

class Saving : public EngineTest {
protected:
    std::filesystem::path File() const { return launch.folders.data / "preferences.db"; }

    /// The value as the file has it, whatever its journal holds.
    std::string FileAloneHolds(const std::string& key) const {
        sqlite3* database = nullptr;
        sqlite3_open_v2(("file:" + File().string() + "?immutable=1").c_str(), &database,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(database, "SELECT value FROM preferences WHERE key = ?", -1, &row,
                           nullptr);
        sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string value;
        if (sqlite3_step(row) == SQLITE_ROW) {
            value = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        }
        sqlite3_finalize(row);
        sqlite3_close(database);
        return value;
    }
};

/// While it lives, no file can be written to.
class FullDisk {
public:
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

TEST_F(Saving, ValuesKeepTheirTypesAndKeysHoldAnyText) {
    const std::string oddKey = "it's \"odd\"; DROP TABLE preferences; {0}";
    Preferences::SetInt(oddKey, -5);
    Preferences::SetFloat("whole", 2);
    Preferences::SetString("digits", "12");
    Preferences::SetInt("removed", 1);
    RunFrames();
    Preferences::Remove("removed");
    Restart();

    EXPECT_EQ(Preferences::GetInt(oddKey), -5);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetString("digits"), "12");
    EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
    EXPECT_EQ(Preferences::GetInt("digits", 7), 7);
    EXPECT_FALSE(Preferences::Has("removed"));
}

TEST_F(Saving, ADamagedFileIsSetAsideAndTheGameStartsAfresh) {
    const std::string rubbish(5000, 'x');
    ASSERT_TRUE(files::Write(File(), rubbish));
    Preferences::SetInt("coins", 5);
    Restart();

    EXPECT_EQ(CountLogged("damaged"), 1);
    EXPECT_EQ(files::Read(File().string() + ".damaged"), rubbish);
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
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
        coinsWhileFull = Preferences::GetInt("coins");
        Preferences::SetInt("coins", 7);
        Run(10s);
    }
    EXPECT_EQ(coinsWhileFull, 5);
    EXPECT_EQ(CountLogged("cannot be saved"), 2);

    Run(3s);
    EXPECT_TRUE(Logged("saved again"));
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 7);
}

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
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 7919 % 9000));
        kill(buyer, SIGKILL);
        waitpid(buyer, nullptr, 0);

        Restart();
        ASSERT_EQ(static_cast<int>(Preferences::List().size()), paidFor() + 1);
        ASSERT_TRUE(Preferences::Has(owned(paidFor())));
    }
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
    EXPECT_EQ(FileAloneHolds("coins"), "42");
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 42);
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
    EXPECT_FALSE(Logged("damaged"));
}

TEST_F(Saving, ACopyOfTheGameThatCannotSaveDoesNotWaitEachTimeItTriesAgain) {
    const auto path = launch.folders.data / "shared.db";
    const StoredValues coins{{"coins", 5}};
    PreferenceFile late(path);
    ASSERT_TRUE(late.Load().empty());
    auto early = std::make_unique<PreferenceFile>(path);
    early->Load();
    ASSERT_TRUE(early->Save(coins, {"coins"}));

    EXPECT_FALSE(late.Save(coins, {"coins"}));
    const auto start = std::chrono::steady_clock::now();
    for (int attempt = 0; attempt < 5; ++attempt) EXPECT_FALSE(late.Save(coins, {"coins"}));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);
    EXPECT_EQ(CountLogged("cannot be saved"), 1);

    early.reset();
    EXPECT_TRUE(late.Save(coins, {"coins"}));
    EXPECT_TRUE(Logged("saved again"));
}

}  // namespace
}  // namespace kerbside
