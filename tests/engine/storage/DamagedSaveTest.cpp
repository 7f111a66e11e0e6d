/*
 * Damages a played save in many ways and checks that the game rescues what it can, tells the
 * player and goes on saving. SetUp plays once and keeps both the list of values and the bytes of
 * the closed file. A test then changes a copy of the bytes, writes it with Damage, and calls
 * Restart to have the game read it. Told gives what the player was told, and `played` is the
 * measure of what was kept. Files with a foreign schema must instead stay untouched.
 */
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <map>
#include <random>
#include <thread>

#include <fmt/core.h>
#include <sys/wait.h>

#include "engine/storage/Saving.h"

namespace kerbside {
namespace {

using testing::HasSubstr;

constexpr int pageSize = 4096;
// This must stay spelt as SetUp writes it, for Find looks for the same text in the file.
constexpr char lostKey[] = "car1_Wheel5_isunlcok";

/// A save as long play leaves it, with the journal folded into the file.
class DamagedSave : public Saving {
public:
    void SetUp() override {
        for (int level = 1; level <= 40; ++level) {
            Preferences::SetInt(fmt::format("level{}_nowStars", level), level % 4);
        }
        for (int car = 1; car <= 8; ++car) {
            for (int wheel = 1; wheel <= 5; ++wheel) {
                Preferences::SetInt(fmt::format("car{}_Wheel{}_isunlcok", car, wheel), 1);
            }
            Preferences::SetString(fmt::format("car{}_nowpaint", car),
                                   fmt::format("car{}_Paint2", car));
        }
        Preferences::SetInt("UserData_money", 3686);
        RunFrames();
        played = Preferences::List();
        // The list is taken while the game still runs, the bytes after it has closed the file.
        // Read earlier, they could lack what is still in the journal.
        application.reset();
        bytes = *files::Read(File());
    }

    /// Where the key's text is on a page of the table (true) or of its index (false).
    size_t Find(const std::string& key, bool inTable) const {
        for (size_t at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at + 1)) {
            const size_t page = at / pageSize * pageSize + (at < pageSize ? 100 : 0);
            if ((bytes[page] == 0x0d) == inTable) return at;
        }
        ADD_FAILURE() << key << " is not on any page of that kind";
        return 0;
    }

    void Damage(std::string damaged) { ASSERT_TRUE(files::Write(File(), damaged)); }

    std::vector<std::pair<std::string, std::string>> played;
    std::string bytes;
};

struct Damage {
    const char* name;
    std::function<std::string(const DamagedSave&, std::string)> apply;
    bool keepsAll;  ///< Every value is still there, if perhaps beside a damaged key.
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class EachDamage : public DamagedSave, public testing::WithParamInterface<Damage> {};

TEST_P(EachDamage, IsSalvagedSetAsideToldAndSavedAgain) {
    const std::string damaged = GetParam().apply(*this, bytes);
    Damage(damaged);
    Restart();
    EXPECT_THAT(Told(), HasSubstr("damage"));
    EXPECT_EQ(files::Read(Beside(".damaged")), damaged);
    if (GetParam().keepsAll) {
        const auto now = Preferences::List();
        // Contains, and not equality, because a value may also turn up under the damaged key.
        for (const auto& entry : played) EXPECT_THAT(now, testing::Contains(entry));
    }

    Preferences::SetInt("UserData_money", 3800);
    Preferences::SetInt(lostKey, 1);
    RunFrames();
    Restart();
    EXPECT_EQ(Preferences::GetInt("UserData_money"), 3800);
    EXPECT_EQ(Preferences::GetInt(lostKey), 1);
    EXPECT_EQ(Told(), "");
    application.reset();
    EXPECT_EQ(Sql("PRAGMA integrity_check"), "ok");
    // The new value must replace the rescued row and not stand beside it.
    EXPECT_EQ(Sql("SELECT count(*) FROM preferences WHERE key = 'UserData_money'"), "1");
}

// Changes one bit of one byte, so that a 'c' (0x63) becomes a '#' (0x23) and the length stays the
// same.
std::string Flip(std::string bytes, size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x40);
    return bytes;
}

const Damage damages[] = {
    {"AKeyInTheIndex",
     [](const DamagedSave& save, std::string bytes) {
         // Find searches the fixture's own bytes, so it does not matter whether the parameter has
         // been moved from by then.
         return Flip(std::move(bytes), save.Find(lostKey, false));
     },
     true},
    {"AKeyInTheTable",
     [](const DamagedSave& save, std::string bytes) {
         return Flip(std::move(bytes), save.Find(lostKey, true));
     },
     true},
    {"TheSchema",
     [](const DamagedSave& save, std::string bytes) {
         return Flip(std::move(bytes), save.bytes.find("PRIMARY KEY"));
     },
     true},
    {"ANumber",
     [](const DamagedSave& save, std::string bytes) {
         // The key has 14 characters, so 15 bytes on from its start is past the key, and the key
         // itself stays readable.
         return Flip(std::move(bytes), save.Find("UserData_money", true) + 15);
     },
     false},
    {"TheEndCutOff",
     [](const DamagedSave&, std::string bytes) {
         // The last page is left 288 bytes short.
         bytes.resize(bytes.size() - 288);
         return bytes;
     },
     false},
    {"Rubbish", [](const DamagedSave&, std::string) { return std::string(5000, 'x'); }, false},
};

INSTANTIATE_TEST_SUITE_P(Saving, EachDamage, testing::ValuesIn(damages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagedSave, FoundWhileThePlayerPlaysIsSavedAfreshFromWhatTheGameHolds) {
    Restart();
    // This read brings the save into memory, and from there the game must later write it afresh.
    EXPECT_EQ(Preferences::GetInt("UserData_money"), 3686);
    // The file's index is damaged after it was read, before the first purchase is saved.
    std::string damaged = bytes;
    // Rounding down to the page gives its first byte, the mark of its kind. 0x77 is no kind that
    // SQLite knows, so the whole index page becomes unreadable.
    damaged[Find("UserData_money", false) / pageSize * pageSize] = '\x77';
    Damage(damaged);
    Preferences::SetInt("UserData_money", 3000);
    RunFrames();
    EXPECT_THAT(Told(), HasSubstr("damaged while you played"));
    EXPECT_TRUE(std::filesystem::exists(Beside(".damaged")));

    Restart();
    EXPECT_EQ(Preferences::List().size(), played.size());
    EXPECT_EQ(Preferences::GetInt("UserData_money"), 3000);
    EXPECT_EQ(Preferences::GetInt(lostKey), 1);
    EXPECT_EQ(Told(), "");
}

TEST_F(DamagedSave, AGameKilledWhileItReplacesItLosesNothing) {
    const std::string damaged = Flip(bytes, Find(lostKey, false));
    for (int attempt = 0; attempt < 40; ++attempt) {
        // Clears what the attempt before left beside the save, so that each starts from the
        // damaged file alone.
        std::filesystem::remove_all(launch.folders.data);
        Damage(damaged);
        const pid_t child = fork();
        if (child == 0) {
            Restart();
            Preferences::Has(lostKey);
            // The child must not return into the test runner; the kill is what ends it.
            for (;;) RunFrames();
        }
        // The multiplication spreads the kills over the first 30 ms: attempt 1 waits 7919
        // microseconds, attempt 4 waits 1676.
        std::this_thread::sleep_for(std::chrono::microseconds(attempt * 7919 % 30'000));
        kill(child, SIGKILL);
        // Waits until the child is gone, and its file locks with it, before the parent opens the
        // same save.
        waitpid(child, nullptr, 0);
        Restart();
        const auto now = Preferences::List();
        for (const auto& entry : played) ASSERT_THAT(now, testing::Contains(entry)) << attempt;
        // The game is closed before the next fork, as an open SQLite connection must not be
        // carried into a child process.
        application.reset();
    }
}

TEST_F(DamagedSave, NoFlippedByteLosesProgressSilentlyOrStopsTheSaving) {
    constexpr int flips = 300;
    std::map<std::string, int> outcomes;
    std::mt19937 random(21);
    for (int flip = 0; flip < flips; ++flip) {
        std::string damaged = bytes;
        const size_t at = std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random);
        // The mask runs from 1, since a 0 would leave the byte as it was. The fixed seed repeats
        // the same flips on each run.
        damaged[at] =
            static_cast<char>(damaged[at] ^ std::uniform_int_distribution(1, 255)(random));
        std::filesystem::remove_all(launch.folders.data);
        Damage(damaged);
        Restart();
        const bool isTold = !Told().empty();
        const auto now = Preferences::List();
        const bool isWhole = std::ranges::all_of(
            played, [&](const auto& entry) { return std::ranges::find(now, entry) != now.end(); });
        Preferences::SetInt("UserData_money", 1000 + flip);
        RunFrames();
        Restart();
        // The amount differs for each flip, so a value left from an earlier round cannot pass for
        // a saved one.
        const bool saves = Preferences::GetInt("UserData_money") == 1000 + flip && Told().empty();
        // The first match counts, so a save that no longer works outweighs the rest. A lost value
        // is accepted if the player was told; a flip that changes no value may pass unmentioned.
        const std::string outcome = !saves               ? "saving stops"
                                    : isWhole && !isTold ? "read whole"
                                    : isWhole            ? "told, all kept"
                                    : isTold             ? "told, some lost"
                                                         : "silently changed";
        ++outcomes[outcome];
        if (outcome == "saving stops" || outcome == "silently changed") {
            ADD_FAILURE() << outcome << " after the byte at " << at << " was flipped";
        }
    }
    for (const auto& [outcome, count] : outcomes) std::printf("%s: %d\n", outcome.c_str(), count);
}

/// Files that this game did not make, though they may look like its saves.
const std::pair<const char*, const char*> foreignSchemas[] = {
    {"ARenamedTable", "ALTER TABLE preferences RENAME TO settings"},
    {"ARenamedColumn", "ALTER TABLE preferences RENAME COLUMN value TO content"},
    {"AColumnThatMustBeFilled",
     "ALTER TABLE preferences ADD COLUMN kind TEXT NOT NULL DEFAULT 'int'"},
    {"AnotherTable", "CREATE TABLE owned(item TEXT)"},
    {"ALaterVersion", "PRAGMA user_version = 2"},
};

class ForeignSchema : public DamagedSave,
                      public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ForeignSchema, IsLeftAsItIsAndToldOf) {
    Sql(GetParam().second);
    // Read after the change of schema, so the comparison below covers what the game does to the
    // file and not the change itself.
    const auto before = files::Read(File());
    Restart();
    EXPECT_THAT(Told(), HasSubstr("different version"));
    EXPECT_FALSE(Preferences::Has("UserData_money"));
    Preferences::SetInt("UserData_money", 1);
    // Leaves the game time in which it could try to save the new amount.
    Run(3s);
    Restart();
    EXPECT_EQ(files::Read(File()), before);
    EXPECT_FALSE(std::filesystem::exists(Beside("-wal")));
    EXPECT_FALSE(std::filesystem::exists(Beside(".damaged")));
}

INSTANTIATE_TEST_SUITE_P(Saving, ForeignSchema, testing::ValuesIn(foreignSchemas),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
}  // namespace kerbside
