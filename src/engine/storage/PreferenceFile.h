#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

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

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    // These return SQLite's result codes.
    int Open();
    int OpenFrozen();
    int Execute(const char* sql);
    int ReadAll(StoredValues& values);
    int Write(const std::string& key, const StoredValue* value);

    bool SetAside();

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Closer> database;
    /// There is a save that could not be read, which a fresh start must not overwrite.
    bool isUnread = false;
    bool hasComplained = false;
};

}  // namespace kerbside
