/*
 * Walks a list of version actions in order and uses a stored mark to skip those already run.
 */
#include "services/hub/AppVersionAction.h"

#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"

namespace kerbside {

void AppVersionAction::VersionAction::CheckAndInvoke(
    const std::vector<VersionAction>& versionActions) {
    for (const VersionAction& action : versionActions) action.CheckAndInvokeVersionAction();
    Log::Info("End VersionAction Checker");
}

// This key is the action's identity: changing either part, say 1.2:5 to 1.2:6, makes it run again.
std::string AppVersionAction::VersionAction::prefsKey() const {
    return fmt::format("VersionAction ({}:{})", versionName, versionCode);
}

void AppVersionAction::VersionAction::CheckAndInvokeVersionAction() const {
    const std::string key = prefsKey();
    if (Preferences::GetInt(key) == 1) return Log::Info("{} Has Been Invoke Addition Action", key);
    // Marked before the run, so an action that crashes the program halfway is not repeated at the
    // next start either.
    Preferences::SetInt(key, 1);
    try {
        Log::Info("{} begin Invoke Addition Action", key);
        additionAction();
        Log::Info("{} end Invoke Addition Action", key);
    } catch (const std::exception& error) {
        Log::Error("{} exception Invoke Addition Action : {}", key, error.what());
    }
}

}  // namespace kerbside
