/*
 * Serves reads and writes of the preferences from a map in memory, and leaves the disk to a
 * PreferenceFile. Whatever changes the map also notes the key as unsaved; Commit hands the noted
 * keys to the file and forgets them once they are stored. After a failed save they stay noted, so
 * a later attempt takes them along with newer changes.
 */
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/core.h>

#include "engine/base/Launch.h"
#include "engine/base/PerRun.h"
#include "engine/base/Quit.h"
#include "engine/base/Time.h"
#include "engine/storage/PreferenceFile.h"

namespace kerbside {
namespace {

constexpr double secondsBetweenRetries = 2;

struct Store {
    PreferenceFile file{Launch::Current().folders.data / "preferences.db"};
    // Loaded through `file`, which must therefore stay declared before it.
    StoredValues values = file.Load();
    // A key in here that `values` lacks is a removal still to be stored.
    std::set<std::string> unsaved;
    double nextAttempt = 0;
    Preferences::Watcher watcher;
};

RunLocal<Store> store;

/// A number is read as either kind, brought within the kind's range.
std::optional<int> As(const StoredValue& value, int*) {
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    const auto* real = std::get_if<float>(&value);
    if (!real || std::isnan(*real)) return std::nullopt;
    // Doubles hold both bounds exactly; as a float the highest would round up to 2147483648, which
    // does not fit the cast. So 3e9 reads as 2147483647, and 2.5 as 3.
    constexpr double lowest = std::numeric_limits<int>::lowest();
    constexpr double highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::round(static_cast<double>(*real)), lowest, highest));
}

std::optional<float> As(const StoredValue& value, float*) {
    if (const auto* real = std::get_if<float>(&value)) return *real;
    if (const auto* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
    return std::nullopt;
}

std::optional<std::string> As(const StoredValue& value, std::string*) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::nullopt;
}

template <class T>
T Get(std::string_view key, Preferences::Kind kind, T fallback) {
    // Comes before the lookup, so that a key without a value is reported too.
    if (store->watcher) store->watcher(key, kind);
    const auto found = store->values.find(key);
    if (found == store->values.end()) return fallback;
    // The null pointer is never read: its type picks the overload of As.
    return As(found->second, static_cast<T*>(nullptr)).value_or(std::move(fallback));
}

void Set(std::string_view key, StoredValue value) {
    const auto [entry, isNew] = store->values.emplace(key, value);
    // Setting what is already held causes no save. The kind counts as well: a float 1 over an int
    // 1 is a change.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    store->unsaved.emplace(key);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, Kind::Int, fallback);
}
float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, Kind::Float, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, Kind::String, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

int Preferences::Increment(std::string_view key) {
    // Clamping before the addition keeps it from overflowing: the largest int stays as it is, and
    // -5 gives 1.
    const int count = std::clamp(GetInt(key), 0, std::numeric_limits<int>::max() - 1) + 1;
    SetInt(key, count);
    return count;
}

bool Preferences::Has(std::string_view key) {
    return store->values.contains(key);
}

void Preferences::Remove(std::string_view key) {
    if (store->values.erase(std::string(key)) > 0) store->unsaved.emplace(key);
}

void Preferences::RemoveAll() {
    // Must run before the map is cleared, as the keys are taken from it.
    for (const auto& [key, value] : store->values) store->unsaved.insert(key);
    store->values.clear();
}

std::vector<std::pair<std::string, std::string>> Preferences::List() {
    std::vector<std::pair<std::string, std::string>> list;
    for (const auto& [key, value] : store->values) {
        list.emplace_back(key,
                          std::visit([](const auto& v) { return fmt::format("{}", v); }, value));
    }
    return list;
}

void Preferences::WatchReads(Watcher watcher) {
    store->watcher = std::move(watcher);
}

void Preferences::Commit() {
    if (!store.IfUsed() || store->unsaved.empty()) return;
    // Quitting does not sit out the wait that follows a failed save.
    if (Time::Real() < store->nextAttempt && !IsQuitting()) return;
    // All the values go along, since a damaged file is made anew from them.
    if (store->file.Save(store->values, store->unsaved)) {
        store->unsaved.clear();
    } else {
        store->nextAttempt = Time::Real() + secondsBetweenRetries;
    }
}

std::vector<std::string> Preferences::TakeNotices() {
    return store->file.TakeNotices();
}

void Preferences::FoldJournal() {
    if (store.IfUsed()) store->file.FoldJournal();
}

}  // namespace kerbside
