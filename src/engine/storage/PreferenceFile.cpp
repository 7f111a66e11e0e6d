#include "engine/storage/PreferenceFile.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <sqlite3.h>

#include "engine/base/Launch.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace kerbside {
namespace fs = std::filesystem;

namespace {

constexpr int busyMilliseconds = 200;
// The journal is folded into the file when a scene changes, which is when the player waits anyway.
// This many pages let the longest level, with a save every tenth of a second, play to its end
// without the fold landing in one of its frames.
constexpr int journalPages = 4000;

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

/// None for what the game could not have written.
std::optional<StoredValue> ColumnValue(sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    if (type == SQLITE_TEXT) return ColumnText(row, column);
    if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row, column))) {
        return sqlite3_column_int(row, column);
    }
    const double number = sqlite3_column_double(row, column);
    if (type == SQLITE_FLOAT && std::abs(number) <= std::numeric_limits<float>::max()) {
        return static_cast<float>(number);
    }
    return std::nullopt;
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool IsDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

/// The player should hear of trouble with the save even when the log cannot be written either.
void Complain(const std::string& message) {
    Log::Error("{}", message);
    if (Launch::Current().mode == Launch::Mode::Play) std::fputs((message + "\n").c_str(), stderr);
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void PreferenceFile::Finaliser::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

StoredValues PreferenceFile::Load() {
    StoredValues values;
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored)) return values;

    int result = Open();
    // On a full or read-only disk the save can still be read, unless part of it is in the journal.
    const auto journalSize = fs::file_size(path.string() + "-wal", ignored);
    const bool isFrozen = result != SQLITE_OK && !IsDamage(result) && (ignored || journalSize == 0);
    if (isFrozen) result = OpenFrozen();
    if (result == SQLITE_OK) result = ReadAll(values);
    if (isFrozen || result != SQLITE_OK) Close();
    if (result == SQLITE_OK) return values;

    if (!IsDamage(result) || !SetAside()) {
        isUnread = true;
        Complain(fmt::format("The saved game {} cannot be read ({}), so nothing will be saved.",
                             path.string(), sqlite3_errstr(result)));
    }
    return {};
}

bool PreferenceFile::Save(const StoredValues& values, const std::set<std::string>& keys) {
    if (isUnread) return false;
    int result = database ? SQLITE_OK : Open();
    if (result == SQLITE_OK) result = Run(beginning, "BEGIN IMMEDIATE");
    for (auto key = keys.begin(); key != keys.end() && result == SQLITE_OK; ++key) {
        const auto found = values.find(*key);
        result = Write(*key, found == values.end() ? nullptr : &found->second);
    }
    if (result == SQLITE_OK) result = Run(committing, "COMMIT");
    if (result == SQLITE_OK) {
        if (std::exchange(hasComplained, false)) Log::Info("Progress is being saved again.");
        return true;
    }
    Close();  // Which rolls back.
    if (!std::exchange(hasComplained, true)) {
        Complain(fmt::format("Progress cannot be saved to {} ({}); the game will keep trying.",
                             path.string(), sqlite3_errstr(result)));
    }
    return false;
}

int PreferenceFile::Open() {
    Close();
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    database.reset(opened);
    if (result != SQLITE_OK) return result;
    // Once a save has failed, another copy of the game may hold the file for as long as it runs:
    // trying again then costs a glance, not a wait in the middle of play.
    sqlite3_busy_timeout(opened, hasComplained ? 0 : busyMilliseconds);
    // A commit reaches the journal before Save returns, so it survives the game being killed; only
    // folding the journal into the file waits for the disk. The game is the file's one user while
    // it runs: holding the lock from the start spares each commit its round of locking calls.
    return Execute(
        fmt::format("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL;"
                    "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = {};"
                    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)",
                    journalPages)
            .c_str());
}

void PreferenceFile::FoldJournal() {
    if (!database) return;
    sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

int PreferenceFile::OpenFrozen() {
    Close();
    std::string escaped = ReplaceAll(path.string(), "%", "%25");
    escaped = ReplaceAll(ReplaceAll(escaped, "?", "%3F"), "#", "%23");
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(("file:" + escaped + "?immutable=1").c_str(), &opened,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    database.reset(opened);
    return result;
}

int PreferenceFile::Execute(const char* sql) {
    return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr);
}

int PreferenceFile::ReadAll(StoredValues& values) {
    Statement rows;
    if (const int prepared = Prepared(rows, "SELECT key, value FROM preferences");
        prepared != SQLITE_OK) {
        return prepared;
    }
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (auto value = ColumnValue(rows.get(), 1)) {
            values.insert_or_assign(ColumnText(rows.get(), 0), std::move(*value));
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int PreferenceFile::Write(const std::string& key, const StoredValue* value) {
    Statement& statement = value ? inserting : removing;
    const int prepared =
        Prepared(statement, value ? "INSERT INTO preferences VALUES(?, ?) ON CONFLICT(key) DO "
                                    "UPDATE SET value = excluded.value"
                                  : "DELETE FROM preferences WHERE key = ?");
    if (prepared != SQLITE_OK) return prepared;
    BindText(statement.get(), 1, key);
    if (const auto* whole = std::get_if<int>(value)) sqlite3_bind_int(statement.get(), 2, *whole);
    if (const auto* real = std::get_if<float>(value))
        sqlite3_bind_double(statement.get(), 2, *real);
    if (const auto* text = std::get_if<std::string>(value)) BindText(statement.get(), 2, *text);
    return Step(statement);
}

int PreferenceFile::Prepared(Statement& statement, const char* sql) {
    if (statement) return SQLITE_OK;
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(database.get(), sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    return result;
}

int PreferenceFile::Run(Statement& statement, const char* sql) {
    const int prepared = Prepared(statement, sql);
    return prepared == SQLITE_OK ? Step(statement) : prepared;
}

int PreferenceFile::Step(Statement& statement) {
    const int result = sqlite3_step(statement.get());
    // Left ready for the next time, and holding none of the caller's texts.
    sqlite3_reset(statement.get());
    sqlite3_clear_bindings(statement.get());
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void PreferenceFile::Close() {
    for (Statement* statement : {&beginning, &committing, &inserting, &removing}) {
        statement->reset();
    }
    database.reset();
}

bool PreferenceFile::SetAside() {
    std::error_code error;
    std::string aside = path.string() + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged{}", path.string(), number);
    }
    fs::rename(path, aside, error);
    if (error) return false;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::rename(path.string() + suffix, aside + suffix, error);
    }
    Complain(fmt::format("The saved game is damaged; it is kept as {}, and the game starts afresh.",
                         aside));
    return true;
}

}  // namespace kerbside
