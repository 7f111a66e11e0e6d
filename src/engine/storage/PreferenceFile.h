#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace kerbside {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// The SQLite database behind the preferences.
class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path path) : path(std::move(path)) {}

    /// A damaged file is set aside, and gives no values.
    StoredValues Load();

    /// Stores the named keys, all or none; a key that `values` lacks is removed.
    bool Save(const StoredValues& values, const std::set<std::string>& keys);
    /// Copies what the journal holds into the file itself, which waits for the disk.
    void FoldJournal();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    struct Finaliser {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finaliser>;

    // These return SQLite's result codes.
    int Open();
    int OpenFrozen();
    int Execute(const char* sql);
    int ReadAll(StoredValues& values);
    int Write(const std::string& key, const StoredValue* value);
    /// Prepares `statement` from `sql` unless it was already.
    int Prepared(Statement& statement, const char* sql);
    /// Runs a statement that takes no values and returns no rows.
    int Run(Statement& statement, const char* sql);
    /// Runs a prepared statement with the values bound to it, and makes it ready to be run again.
    int Step(Statement& statement);
    void Close();

    bool SetAside();

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Closer> database;
    // Saving happens after most frames of play, and preparing its statements costs more than
    // running them. They are finalised before the database is closed.
    Statement beginning;
    Statement committing;
    Statement inserting;
    Statement removing;
    /// There is a save that could not be read, which a fresh start must not overwrite.
    bool isUnread = false;
    bool hasComplained = false;
};

}  // namespace kerbside
