#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kerbside {

/// Where the application may write. The folders need not exist yet.
struct UserFolders {
    std::filesystem::path data;   ///< The application's own, for the player's save and pictures.
    std::filesystem::path state;  ///< The application's own, for logs.
    std::filesystem::path cache;  ///< The user's, shared with other applications.

    static UserFolders FromEnvironment(std::string_view application);
    static UserFolders UnderHome(const std::filesystem::path& home, std::string_view application);
};

/// Everything that the outside world decides about a run.
struct Launch {
    enum class Mode {
        Play,    ///< A real window, sound card and clock.
        Test,    ///< No display or sound card, on a virtual clock; links are only recorded.
        Author,  ///< As Test, but no hooks run: objects are edited, not played.
    };

    Mode mode = Mode::Test;
    std::vector<std::filesystem::path> assetFolders;  ///< Searched in order.
    UserFolders folders;
    std::string firstScene;  ///< Empty for the first of the project's list.
    uint32_t seed = 1;
    /// Fixes the calendar, which then runs on the application's clock, in the universal time zone.
    std::optional<std::chrono::sys_seconds> calendarStart;
    int screenWidth = 1280;
    int screenHeight = 720;

    static const Launch& Current();

    /// The assets that lie beside the running program.
    static std::filesystem::path ShippedAssets();
};

}  // namespace kerbside
