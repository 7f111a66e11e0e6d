#include "engine/storage/PreferenceFile.h"

#include <cerrno>
#include <cstdio>
#include <utility>

#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "engine/base/Launch.h"
#include "engine/base/Log.h"

namespace kerbside {
namespace fs = std::filesystem;

namespace {

constexpr int busyMilliseconds = 200;
// The journal is folded into the file when a scene changes, which is when the player waits anyway.
// This many pages let the longest level, with a save every tenth of a second, play to its end
// without the fold landing in one of its frames.
constexpr int journalPages = 4000;

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool IsDamage(int result) {
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
}

bool IsReadOnly(int result, int systemError, const fs::path& folder) {
    struct statvfs disk {};
    return result == SQLITE_READONLY || systemError == EROFS || systemError == EACCES ||
           systemError == EPERM ||
           (statvfs(folder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0);
}

bool IsFull(int result, int systemError) {
    return result == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT ||
           systemError == EFBIG;
}

/// Why the system refused SQLite, which does not always keep it.
int SystemError(sqlite3* database) {
    const int kept = database ? sqlite3_system_errno(database) : 0;
    return kept != 0 ? kept : errno;
}

fs::path Beside(const fs::path& file, const char* suffix) {
    return file.string() + suffix;
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void PreferenceFile::Finaliser::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

StoredValues PreferenceFile::Load() {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // Before the save is read: what a copy reads must be what no other copy will overwrite.
    if (lock.Take(Beside(path, ".lock")) == SaveLock::State::HeldElsewhere) {
        Refuse(Refusal::OtherCopy, "another copy of the game is using it");
        return {};
    }
    // A damaged save that was being replaced when the game was stopped.
    if (fs::exists(Fresh(), ignored)) TakeFresh();
    if (!fs::is_regular_file(path, ignored)) return {};

    SavedRows read = ReadInPlace();
    if (read.verdict == SavedRows::Verdict::Unreachable) read = ReadCopy();
    switch (read.verdict) {
        case SavedRows::Verdict::Whole: return std::move(read.values);
        case SavedRows::Verdict::Foreign:
            Refuse(Refusal::Foreign, "it was not made by this version of the game");
            return {};
        case SavedRows::Verdict::Unreachable:
            Refuse(Refusal::Unreadable, sqlite3_errstr(read.result));
            return {};
        case SavedRows::Verdict::Damaged: break;
    }
    Log::Error("The saved game {} is damaged ({}); {} values could be read.", path.string(),
               read.isChanged             ? "its rows are not those that were saved"
               : read.result == SQLITE_OK ? "its pages do not agree"
                                          : sqlite3_errstr(read.result),
               read.values.size());
    isDamaged = true;
    damageNotice = read.values.empty()
                       ? "Your saved progress was damaged and could not be read, so the game "
                         "starts afresh. The damaged file has been kept beside the new one."
                   : read.isChanged
                       ? "Your saved progress was changed since the game last saved it, perhaps "
                         "by damage to the disk. It has been kept as it is now, and a copy of the "
                         "file has been put aside."
                       : "Part of your saved progress was damaged. Everything that could still be "
                         "read has been kept, and the damaged file has been put aside.";
    Rebuild(read.values);
    return std::move(read.values);
}

SavedRows PreferenceFile::ReadInPlace() {
    std::error_code ignored;
    const fs::path journal = Beside(path, "-wal");
    const bool hadJournal = fs::exists(journal, ignored);
    SavedRows read{.verdict = SavedRows::Verdict::Unreachable};
    {
        sqlite3* opened = nullptr;
        read.result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
        const std::unique_ptr<sqlite3, Closer> reading(opened);
        // Closing this connection must not fold the journal into the file, which may be no save
        // of ours. With the lock held from the start the journal is read without the shared index
        // beside it, which a full disk might have no room for; a read-only disk gives no such lock.
        if (read.result == SQLITE_OK) {
            sqlite3_busy_timeout(opened, busyMilliseconds);
            read.result = sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        if (read.result == SQLITE_OK)
            read.result = Execute(opened, "PRAGMA locking_mode = EXCLUSIVE");
        if (read.result == SQLITE_OK) read = SavedRows::Read(opened);
    }
    // Reading made a journal where there was none; an empty one is taken away again.
    if (!hadJournal && fs::file_size(journal, ignored) == 0 && !ignored)
        fs::remove(journal, ignored);
    return read;
}

SavedRows PreferenceFile::ReadCopy() {
    std::error_code error;
    const fs::path folder =
        fs::temp_directory_path(error) / fmt::format("kerbside-save-{}", getpid());
    fs::remove_all(folder, error);
    const fs::path copy = folder / path.filename();
    fs::create_directories(folder, error);
    if (!error) fs::copy_file(path, copy, error);
    if (!error && fs::exists(Beside(path, "-wal"))) {
        fs::copy_file(Beside(path, "-wal"), Beside(copy, "-wal"), error);
    }
    SavedRows read{.verdict = SavedRows::Verdict::Unreachable, .result = SQLITE_CANTOPEN};
    if (!error) {
        sqlite3* opened = nullptr;
        if (sqlite3_open_v2(copy.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            read = SavedRows::Read(opened);
        }
        sqlite3_close(opened);
    }
    fs::remove_all(folder, error);
    return read;
}

void PreferenceFile::Refuse(Refusal why, const std::string& detail) {
    refusal = why;
    const std::string logged =
        fmt::format("The saved game {} is left as it is, and nothing will be saved: {}.",
                    path.string(), detail);
    switch (why) {
        case Refusal::OtherCopy:
            return Tell(logged,
                        "The game is already running in another window, and your progress "
                        "belongs to that one. Nothing you do here will be saved.");
        case Refusal::Foreign:
            return Tell(logged,
                        "Your saved progress was made by a different version of the game, so it "
                        "has been left as it is. This game starts afresh and will not be saved.");
        case Refusal::Unreadable:
            return Tell(logged,
                        "Your saved progress can't be read just now, so this game starts afresh "
                        "and will not be saved, to keep your earlier progress safe.");
        case Refusal::None: return;
    }
}

bool PreferenceFile::Save(const StoredValues& values, const std::set<std::string>& keys) {
    if (refusal != Refusal::None) return false;
    // A copy that started where the lock could not be made, as on a read-only disk, takes it now.
    const SaveLock::State owned = lock.Take(Beside(path, ".lock"));
    if (owned == SaveLock::State::HeldElsewhere) {
        Refuse(Refusal::OtherCopy, "another copy of the game took it meanwhile");
        return false;
    }
    if (owned == SaveLock::State::Unavailable) {
        SaveFailed(SQLITE_CANTOPEN, lock.Error());
        return false;
    }
    if (isDamaged) return Rebuild(values);

    int result = database ? SQLITE_OK : Open(path);
    if (result == SQLITE_OK) result = Run(beginning, "BEGIN IMMEDIATE");
    for (auto key = keys.begin(); key != keys.end() && result == SQLITE_OK; ++key) {
        const auto found = values.find(*key);
        result = Write(*key, found == values.end() ? nullptr : &found->second);
    }
    if (result == SQLITE_OK) result = WriteDigest(values);
    if (result == SQLITE_OK) result = Run(committing, "COMMIT");
    if (result == SQLITE_OK) {
        if (std::exchange(hasComplained, false)) {
            Tell("Progress is being saved again.", "Your progress is being saved again.",
                 Log::Level::Information);
        }
        return true;
    }
    const int systemError = SystemError(database.get());
    Close();  // Which rolls back.
    if (IsDamage(result)) {
        Log::Error("The saved game {} was damaged while the game ran ({}).", path.string(),
                   sqlite3_errstr(result));
        isDamaged = true;
        damageNotice =
            "Your save file was damaged while you played. Your progress has been saved again in a "
            "fresh file, and the damaged one has been put aside.";
        return Rebuild(values);
    }
    SaveFailed(result, systemError);
    return false;
}

void PreferenceFile::SaveFailed(int result, int systemError) {
    if (std::exchange(hasComplained, true)) return;
    std::string words;
    if (IsReadOnly(result, systemError, path.parent_path())) {
        words =
            "Your progress can't be saved: the disk is read-only. It will be saved again when "
            "it can.";
    } else if (IsFull(result, systemError)) {
        words =
            "Your progress can't be saved: the disk is full. It will be saved again when there "
            "is room.";
    } else {
        words = fmt::format(
            "Your progress can't be saved just now ({}). It will be saved again when it can.",
            sqlite3_errstr(result));
    }
    Tell(fmt::format("Progress cannot be saved to {} ({}); the game will keep trying.",
                     path.string(), sqlite3_errstr(result)),
         words);
}

bool PreferenceFile::Rebuild(const StoredValues& values) {
    // The fresh file is whole before it takes the damaged one's place, so that a game killed
    // meanwhile finds one of them whole, and finishes the change when it starts again.
    Close();
    std::error_code ignored;
    const fs::path partial = Beside(path, ".new-partial");
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(Beside(partial, suffix), ignored);
    int result = Open(partial);
    if (result == SQLITE_OK) result = Run(beginning, "BEGIN IMMEDIATE");
    for (auto entry = values.begin(); entry != values.end() && result == SQLITE_OK; ++entry) {
        result = Write(entry->first, &entry->second);
    }
    if (result == SQLITE_OK) result = WriteDigest(values);
    if (result == SQLITE_OK) result = Run(committing, "COMMIT");
    const int systemError = SystemError(database.get());
    Close();  // Which folds the journal into the file.
    if (result == SQLITE_OK && fs::file_size(Beside(partial, "-wal"), ignored) > 0 && !ignored) {
        result = SQLITE_IOERR;
    }
    std::error_code renamed;
    if (result == SQLITE_OK) fs::rename(partial, Fresh(), renamed);
    if (result != SQLITE_OK || renamed) {
        SaveFailed(result == SQLITE_OK ? SQLITE_IOERR : result, systemError);
        return false;
    }
    if (!TakeFresh()) {
        SaveFailed(SQLITE_CANTOPEN, errno);
        return false;
    }
    isDamaged = false;
    Tell("Progress is saved afresh.", std::exchange(damageNotice, {}));
    return true;
}

bool PreferenceFile::TakeFresh() {
    std::error_code error;
    const bool isThere = fs::exists(path, error) || fs::exists(Beside(path, "-wal"), error);
    if (isThere && !SetAside()) return false;
    fs::rename(Fresh(), path, error);
    return !error;
}

int PreferenceFile::Open(const fs::path& file) {
    Close();
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    if (result != SQLITE_OK) return result;
    // Once a save has failed, trying again should cost a glance, not a wait in the middle of play.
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

int PreferenceFile::Execute(const char* sql) {
    return Execute(database.get(), sql);
}

int PreferenceFile::Execute(sqlite3* connection, const char* sql) {
    return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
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

int PreferenceFile::WriteDigest(const StoredValues& values) {
    const StoredValue digest = Digest(values);
    return Write(digestKey, &digest);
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
    // The journal goes first: one left behind would be read into whatever file came next.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(Beside(path, suffix), error)) {
            fs::rename(Beside(path, suffix), Beside(aside, suffix), error);
            if (error) return false;
        }
    }
    if (fs::exists(path, error)) fs::rename(path, aside, error);
    if (error) return false;
    Log::Error("The damaged save is kept as {}.", aside);
    return true;
}

void PreferenceFile::Tell(const std::string& logged, const std::string& words, Log::Level level) {
    Log::Write(level, fmt::format("{} {}", words, logged));
    // The player should hear of it even when the log cannot be written either.
    if (Launch::Current().mode == Launch::Mode::Play) std::fprintf(stderr, "%s\n", words.c_str());
    notices.push_back(words);
}

}  // namespace kerbside
