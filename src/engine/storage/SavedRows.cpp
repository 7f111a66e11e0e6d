#include "engine/storage/SavedRows.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/base/Strings.h"

namespace kerbside {
namespace {

using Verdict = SavedRows::Verdict;

struct Finaliser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finaliser>;

Statement Prepare(sqlite3* database, const char* sql, int& result) {
    sqlite3_stmt* prepared = nullptr;
    result = sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr);
    return Statement(prepared);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

/// A number of either kind is kept, brought within what the values can hold: the one who reads it
/// knows which kind it wants. None for what holds no value at all.
std::optional<StoredValue> ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_TEXT:
        case SQLITE_BLOB: return ColumnText(row, column);
        case SQLITE_INTEGER: {
            const auto whole = sqlite3_column_int64(row, column);
            if (std::in_range<int>(whole)) return static_cast<int>(whole);
            return static_cast<float>(whole);
        }
        case SQLITE_FLOAT: {
            const double real = sqlite3_column_double(row, column);
            if (std::isnan(real)) return std::nullopt;
            constexpr double largest = std::numeric_limits<float>::max();
            return static_cast<float>(std::clamp(real, -largest, largest));
        }
        default: return std::nullopt;
    }
}

bool IsDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
}

/// Runs `sql` and hands each row to `use`; gives SQLITE_OK when every row was read.
template <class Use>
int EachRow(sqlite3* database, const char* sql, Use use) {
    int result = SQLITE_OK;
    auto rows = Prepare(database, sql, result);
    while (result == SQLITE_OK && (result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        use(rows.get());
        result = SQLITE_OK;
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

/// Whether the file holds the one table that the game makes, as it makes it, or nothing yet.
int CheckSchema(sqlite3* database, Verdict& verdict, bool& hasTable) {
    int result = EachRow(database, "SELECT type, name FROM sqlite_master", [&](sqlite3_stmt* row) {
        const std::string type = ColumnText(row, 0);
        const std::string name = ColumnText(row, 1);
        if (type == "table" && name == "preferences") {
            hasTable = true;
        } else if (type != "index" || name != "sqlite_autoindex_preferences_1") {
            verdict = Verdict::Foreign;
        }
    });
    if (result != SQLITE_OK || verdict == Verdict::Foreign || !hasTable) return result;

    // A later version of the game would number its own.
    result = EachRow(database, "PRAGMA user_version", [&](sqlite3_stmt* row) {
        if (sqlite3_column_int64(row, 0) != 0) verdict = Verdict::Foreign;
    });
    // Each column as (name, declared type, whether it must hold a value, its place in the key).
    using Column = std::tuple<std::string, std::string, int, int>;
    const std::vector<Column> expected{{"key", "TEXT", 0, 1}, {"value", "", 0, 0}};
    std::vector<Column> columns;
    if (result == SQLITE_OK) {
        result = EachRow(database, "PRAGMA table_info(preferences)", [&](sqlite3_stmt* row) {
            columns.emplace_back(ColumnText(row, 1), ToUpper(ColumnText(row, 2)),
                                 sqlite3_column_int(row, 3), sqlite3_column_int(row, 5));
        });
    }
    if (result == SQLITE_OK && columns != expected) verdict = Verdict::Foreign;
    return result;
}

/// The schema of a save as the game makes it: its table, then the table's index.
constexpr std::array<std::array<const char*, 4>, 2> ourSchema{{
    {"table", "preferences", "preferences",
     "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)"},
    {"index", "sqlite_autoindex_preferences_1", "preferences", nullptr},
}};

/// Whether the schema is the game's own but for one byte, which damage did and no program would.
bool IsOursButForOneByte(sqlite3* database) {
    // Lets a schema that no longer reads be read as rows.
    sqlite3_exec(database, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    size_t row = 0;
    int differences = 0;
    const int result = EachRow(
        database, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid",
        [&](sqlite3_stmt* found) {
            for (int column = 0; column < 4; ++column) {
                const char* expected = row < ourSchema.size() ? ourSchema[row][column] : nullptr;
                if (sqlite3_column_type(found, column) == SQLITE_NULL || !expected) {
                    // Both empty is alike; one empty is more than a byte away.
                    const bool isNull = sqlite3_column_type(found, column) == SQLITE_NULL;
                    differences += isNull && !expected && row < ourSchema.size() ? 0 : 2;
                    continue;
                }
                const std::string text = ColumnText(found, column);
                if (text.size() != std::strlen(expected)) {
                    differences += 2;
                    continue;
                }
                for (size_t at = 0; at < text.size(); ++at) differences += text[at] != expected[at];
            }
            ++row;
        });
    sqlite3_exec(database, "PRAGMA writable_schema = OFF", nullptr, nullptr, nullptr);
    return result == SQLITE_OK && row == ourSchema.size() && differences == 1;
}

/// Reads the save after mending its schema, in memory.
SavedRows ReadMended(sqlite3* database) {
    SavedRows read{.verdict = Verdict::Damaged};
    sqlite3_int64 size = 0;
    unsigned char* image = sqlite3_serialize(database, "main", &size, 0);
    if (!image || size < 100) {
        sqlite3_free(image);
        return read;
    }
    // The copy in memory keeps no journal of its own.
    image[18] = image[19] = 1;
    sqlite3* memory = nullptr;
    sqlite3_open(":memory:", &memory);
    int result =
        sqlite3_deserialize(memory, "main", image, size, size,
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
    std::string mend = "PRAGMA writable_schema = ON;";
    for (size_t row = 0; row < ourSchema.size(); ++row) {
        const auto& [type, name, table, sql] = ourSchema[row];
        mend += fmt::format(
            "UPDATE sqlite_master SET type = '{}', name = '{}', tbl_name = '{}', sql = {} "
            "WHERE rowid = (SELECT rowid FROM sqlite_master ORDER BY rowid LIMIT 1 OFFSET {});",
            type, name, table, sql ? fmt::format("'{}'", sql) : "NULL", row);
    }
    mend += "PRAGMA writable_schema = RESET;";
    if (result == SQLITE_OK) result = sqlite3_exec(memory, mend.c_str(), nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) {
        read = SavedRows::Read(memory);
        if (read.verdict != Verdict::Foreign) read.verdict = Verdict::Damaged;
    }
    sqlite3_close(memory);
    return read;
}

/// The full check, which compares the table with its index: a quick one does not.
int CheckPages(sqlite3* database, bool& isWhole) {
    int result = SQLITE_OK;
    auto check = Prepare(database, "PRAGMA integrity_check(1)", result);
    if (result != SQLITE_OK) return result;
    result = sqlite3_step(check.get());
    isWhole = result == SQLITE_ROW && ColumnText(check.get(), 0) == "ok";
    return result == SQLITE_ROW || result == SQLITE_DONE ? SQLITE_OK : result;
}

int ReadAll(sqlite3* database, StoredValues& values) {
    return EachRow(database, "SELECT key, value FROM preferences", [&](sqlite3_stmt* row) {
        if (auto value = ColumnValue(row, 1)) {
            values.insert_or_assign(ColumnText(row, 0), std::move(*value));
        }
    });
}

/// Every row that can still be reached, in the order they were added, so that where a damaged
/// index let a key be added twice the later row wins. A damaged page is stepped over one row
/// number at a time.
void Salvage(sqlite3* database, StoredValues& values) {
    constexpr int mostSteps = 100'000;
    int result = SQLITE_OK;
    auto rows =
        Prepare(database,
                "SELECT rowid, key, value FROM preferences WHERE rowid > ? ORDER BY rowid", result);
    std::map<sqlite3_int64, StoredValue> byRow;
    std::map<sqlite3_int64, std::string> keyOfRow;
    sqlite3_int64 after = 0;
    for (int step = 0; result == SQLITE_OK && step < mostSteps; ++step) {
        sqlite3_bind_int64(rows.get(), 1, after);
        int stepped = SQLITE_OK;
        while ((stepped = sqlite3_step(rows.get())) == SQLITE_ROW) {
            after = sqlite3_column_int64(rows.get(), 0);
            if (sqlite3_column_type(rows.get(), 1) == SQLITE_NULL) continue;
            std::string key = ColumnText(rows.get(), 1);
            if (auto value = ColumnValue(rows.get(), 2)) {
                values.insert_or_assign(key, *value);
                byRow.insert_or_assign(after, std::move(*value));
                keyOfRow.insert_or_assign(after, std::move(key));
            }
        }
        sqlite3_reset(rows.get());
        if (stepped == SQLITE_DONE) break;
        ++after;
    }
    // A key whose text was damaged in the table may still be whole in the index, and the other way
    // round. Both are kept: a key that the game never asks for does no harm.
    EachRow(database, "SELECT key, rowid FROM preferences ORDER BY key", [&](sqlite3_stmt* entry) {
        const auto row = byRow.find(sqlite3_column_int64(entry, 1));
        std::string key = ColumnText(entry, 0);
        if (row != byRow.end() && keyOfRow[row->first] != key) {
            values.try_emplace(std::move(key), row->second);
        }
    });
}

/// Takes the digest out of the values, and says whether it matches them.
bool HasTheirDigest(StoredValues& values) {
    const auto found = values.find(digestKey);
    if (found == values.end()) return true;
    const auto* stored = std::get_if<std::string>(&found->second);
    const bool matches = stored && *stored == Digest([&] {
                             StoredValues others = values;
                             others.erase(digestKey);
                             return others;
                         }());
    values.erase(found);
    return matches;
}

}  // namespace

std::string Digest(const StoredValues& values) {
    // 64-bit FNV-1a: quick, and any one change shows.
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto add = [&](const void* data, size_t size) {
        for (size_t at = 0; at < size; ++at) {
            hash = (hash ^ static_cast<const unsigned char*>(data)[at]) * 0x100000001b3;
        }
    };
    for (const auto& [key, value] : values) {
        // SQLite keeps no real that is not a number: it is stored as nothing.
        const auto* real = std::get_if<float>(&value);
        if (key == digestKey || (real && std::isnan(*real))) continue;
        add(key.data(), key.size() + 1);
        const auto kind = static_cast<unsigned char>(value.index());
        add(&kind, 1);
        std::visit(
            [&](const auto& held) {
                if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>) {
                    add(held.data(), held.size() + 1);
                } else {
                    add(&held, sizeof held);
                }
            },
            value);
    }
    return fmt::format("{:016x}", hash);
}

SavedRows SavedRows::Read(sqlite3* database) {
    SavedRows read;
    bool hasTable = false;
    int result = CheckSchema(database, read.verdict, hasTable);
    if ((read.verdict == Verdict::Foreign || IsDamage(result)) && IsOursButForOneByte(database)) {
        return ReadMended(database);
    }
    // A file that has no table yet is a save that was never written to.
    if (result == SQLITE_OK && read.verdict == Verdict::Whole && !hasTable) return read;
    bool isWhole = true;
    if (result == SQLITE_OK && read.verdict == Verdict::Whole)
        result = CheckPages(database, isWhole);
    if (result == SQLITE_OK && read.verdict == Verdict::Whole && isWhole) {
        result = ReadAll(database, read.values);
        isWhole = result == SQLITE_OK;
    }
    if (read.verdict == Verdict::Foreign) return read;
    if (!isWhole || IsDamage(result)) {
        read.values.clear();
        Salvage(database, read.values);
        read.values.erase(digestKey);
        read.verdict = Verdict::Damaged;
    } else if (result == SQLITE_OK && !HasTheirDigest(read.values)) {
        read.verdict = Verdict::Damaged;
        read.isChanged = true;
    } else if (result != SQLITE_OK) {
        read.verdict = Verdict::Unreachable;
    }
    read.result = result;
    return read;
}

}  // namespace kerbside
