#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kerbside {

/// What the player's device remembers between runs. A number is read as whichever kind is asked
/// for, within that kind's range; a number asked for as text, or text as a number, reads as absent.
/// All writes of one frame are stored together at its end.
class Preferences {
public:
    enum class Kind { Int, Float, String };
    using Watcher = std::function<void(std::string_view key, Kind kind)>;

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    /// Adds one to a count, which stays within 1 and the largest int, and returns it.
    static int Increment(std::string_view key);

    static bool Has(std::string_view key);
    static void Remove(std::string_view key);
    static void RemoveAll();

    /// Every key with its value as text, in the order of the keys.
    static std::vector<std::pair<std::string, std::string>> List();

    /// Calls `watcher` before every later read of this run, which is how tests learn of the keys.
    static void WatchReads(Watcher watcher);

    /// Stores what has changed; the application calls this after every frame.
    static void Commit();
    /// What the player should be told about their save since this was last asked, in plain words.
    static std::vector<std::string> TakeNotices();
    /// Makes the stored values the file's own, which waits for the disk; the application calls this
    /// when a scene has taken the place of another.
    static void FoldJournal();
};

}  // namespace kerbside
