#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/SaveLock.h"
#include "engine/storage/SavedRows.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kerbside {

/// The SQLite database behind the preferences, which one copy of the game at a time owns.
class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path path) : path(std::move(path)) {}

    /// Takes the save for this copy of the game, and reads it without writing to it. What can be
    /// read of a damaged save goes to a fresh file, and the damaged one is set aside. A save that
    /// another copy owns, or that this game did not make, is left as it is, gives no values and is
    /// never saved to.
    StoredValues Load();

    /// Stores the named keys, all or none; a key that `values` lacks is removed. Should the file
    /// turn out to be damaged, `values`, which must then hold every value, make a fresh one.
    bool Save(const StoredValues& values, const std::set<std::string>& keys);
    /// Copies what the journal holds into the file itself, which waits for the disk.
    void FoldJournal();

    /// What the player should hear about their save since this was last asked, in plain words.
    /// Each trouble is told once, and once more when it is over.
    std::vector<std::string> TakeNotices() { return std::exchange(notices, {}); }

private:
    /// Why nothing is saved in this run.
    enum class Refusal { None, OtherCopy, Foreign, Unreadable };

    struct Closer {
        void operator()(sqlite3* database) const;
    };
    struct Finaliser {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finaliser>;

    SavedRows ReadInPlace();
    /// Reads a copy of the file and its journal, for a disk where reading the file itself would
    /// need a write.
    SavedRows ReadCopy();
    void Refuse(Refusal why, const std::string& detail);
    /// Sets the damaged file aside, and stores every value in a fresh one.
    bool Rebuild(const StoredValues& values);
    /// Moves the damaged file aside, its journal first.
    bool SetAside();
    /// The whole fresh file that takes a damaged one's place.
    std::filesystem::path Fresh() const { return path.string() + ".new"; }
    /// Sets what is in the fresh file's place aside, and puts the fresh one there.
    bool TakeFresh();
    /// Tells the player once that saving failed, and why.
    void SaveFailed(int result, int systemError);

    // These return SQLite's result codes.
    int Open(const std::filesystem::path& file);
    int Execute(const char* sql);
    static int Execute(sqlite3* connection, const char* sql);
    int Write(const std::string& key, const StoredValue* value);
    int WriteDigest(const StoredValues& values);
    /// Prepares `statement` from `sql` unless it was already.
    int Prepared(Statement& statement, const char* sql);
    /// Runs a statement that takes no values and returns no rows.
    int Run(Statement& statement, const char* sql);
    /// Runs a prepared statement with the values bound to it, and makes it ready to be run again.
    int Step(Statement& statement);
    void Close();

    /// Logs `logged` after `words`, which are for the player.
    void Tell(const std::string& logged, const std::string& words,
              Log::Level level = Log::Level::Error);

    std::filesystem::path path;
    SaveLock lock;
    std::unique_ptr<sqlite3, Closer> database;
    // Saving happens after most frames of play, and preparing its statements costs more than
    // running them. They are finalised before the database is closed.
    Statement beginning;
    Statement committing;
    Statement inserting;
    Statement removing;
    Refusal refusal = Refusal::None;
    /// The file on disk is damaged; the values in memory are whole.
    bool isDamaged = false;
    /// What the player hears once the damaged file has been replaced.
    std::string damageNotice;
    bool hasComplained = false;
    std::vector<std::string> notices;
};

}  // namespace kerbside
