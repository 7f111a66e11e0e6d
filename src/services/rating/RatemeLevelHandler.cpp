#include "services/rating/RatemeLevelHandler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"

namespace kerbside {

Ref<RatemeLevelHandler> RatemeLevelHandler::GetInstance() {
    if (!instance) instance = CreateKept<RatemeLevelHandler>("RatemeLevelHandler");
    return instance;
}

void RatemeLevelHandler::CompleteLevel(const std::string& levelId, std::function<void()> callBack) {
    CompleteLevelWithoutDialog(levelId);
    if (callBack) callBack();
}

void RatemeLevelHandler::CompleteLevelWithoutDialog(const std::string& levelId) {
    std::vector<std::string> completed = Split(Preferences::GetString(nowLevelPrefsKey), ',');
    std::erase(completed, "");
    if (std::find(completed.begin(), completed.end(), levelId) != completed.end()) {
        return Log::Info(" Already have target ID : {}", levelId);
    }
    completed.push_back(levelId);
    Preferences::SetString(nowLevelPrefsKey, Join(completed, ","));
}

}  // namespace kerbside
