/*
 * Works out the run's folders from the environment and the program's own location. A variable
 * counts only when it holds an absolute path; otherwise a fallback is used.
 */
#include "engine/base/Launch.h"

#include <cstdlib>

#include "engine/base/Files.h"
#include "engine/base/PerRun.h"

namespace kerbside {
namespace fs = std::filesystem;

namespace {

fs::path AbsoluteVariable(const char* name, const fs::path& fallback) {
    const char* value = std::getenv(name);
    return value && fs::path(value).is_absolute() ? value : fallback;
}

}  // namespace

UserFolders UserFolders::FromEnvironment(std::string_view application) {
    const UserFolders defaults = UnderHome(AbsoluteVariable("HOME", "."), application);
    // The variables name folders that applications share, so the default loses its last part
    // before the name is added: /home/.local/share/game becomes /home/.local/share, then gets game
    // again.
    return {AbsoluteVariable("XDG_DATA_HOME", defaults.data.parent_path()) / application,
            AbsoluteVariable("XDG_STATE_HOME", defaults.state.parent_path()) / application,
            AbsoluteVariable("XDG_CACHE_HOME", defaults.cache)};
}

UserFolders UserFolders::UnderHome(const fs::path& home, std::string_view application) {
    return {home / ".local/share" / application, home / ".local/state" / application,
            home / ".cache"};
}

const Launch& Launch::Current() {
    return PerRun<Launch>();
}

fs::path Launch::ShippedAssets() {
    return files::ProgramPath().parent_path() / "assets";
}

}  // namespace kerbside
