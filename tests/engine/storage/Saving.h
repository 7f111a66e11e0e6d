#pragma once

#include <string>

#include <sqlite3.h>

#include "engine/base/Files.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace kerbside {

/// A game whose save is looked at and tampered with behind its back.
class Saving : public EngineTest {
protected:
    std::filesystem::path File() const { return launch.folders.data / "preferences.db"; }
    std::filesystem::path Beside(const char* suffix) const { return File().string() + suffix; }

    /// Runs statements on the file as another program would, and gives the first value found.
    std::string Sql(const std::string& statements, const std::filesystem::path& file = {}) const {
        sqlite3* database = nullptr;
        sqlite3_open((file.empty() ? File() : file).c_str(), &database);
        std::string found;
        sqlite3_exec(
            database, statements.c_str(),
            [](void* found, int, char** values, char**) {
                auto& text = *static_cast<std::string*>(found);
                if (text.empty() && values[0]) text = values[0];
                return 0;
            },
            &found, nullptr);
        sqlite3_close(database);
        return found;
    }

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

    /// What the player has been told since this was last asked, as one text.
    static std::string Told() {
        std::string told;
        for (const std::string& notice : Preferences::TakeNotices()) told += notice + "\n";
        return told;
    }
};

}  // namespace kerbside
