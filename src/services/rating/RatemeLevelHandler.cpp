/*
 * Counts the different levels a player has completed and asks for a rating once enough new ones
 * have come since the last prompt. Preferences hold the completed levels, a copy of them from the
 * last prompt, and a count of prompts. CheckDue compares these and sets canShowDialgoNow. The
 * dialog then comes either from CompleteLevel or from the next scene load, as
 * onlyShowDiaglogAfterGameCompleteMenu decides.
 */
#include "services/rating/RatemeLevelHandler.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/content/Template.h"
#include "engine/net/Device.h"
#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "services/hub/SDKManager.h"
#include "ui/dialogs/MessageBox.h"

namespace kerbside {

void RatemeLevelHandler::Describe(TypeInfo<RatemeLevelHandler>& type) {
    type.Field("showRatemeLevelInterval", &RatemeLevelHandler::showRatemeLevelInterval)
        .Field("countLevelOnlyCurrentPlay", &RatemeLevelHandler::countLevelOnlyCurrentPlay)
        .Field("showRatemeCountLimit", &RatemeLevelHandler::showRatemeCountLimit)
        .Field("countLimitOnlyCurrentPlay", &RatemeLevelHandler::countLimitOnlyCurrentPlay)
        .Field("hasTwoLevel", &RatemeLevelHandler::hasTwoLevel)
        .Field("onlyShowDiaglogAfterGameCompleteMenu",
               &RatemeLevelHandler::onlyShowDiaglogAfterGameCompleteMenu)
        .Property("canShowDialgoNow", &RatemeLevelHandler::canShowDialgoNow)
        .Method("CompleteLevelWithoutDialog", &RatemeLevelHandler::CompleteLevelWithoutDialog)
        .Method("ShowRatemeDialog", &RatemeLevelHandler::ShowRatemeDialog)
        .Method("ResetPlayerPrefs", &RatemeLevelHandler::ResetPlayerPrefs);
}

Ref<RatemeLevelHandler> RatemeLevelHandler::GetInstance() {
    if (!instance) Instantiate(Template("RatemeLevelHandler"))->SetName("RatemeLevelHandler");
    return instance;
}

void RatemeLevelHandler::OnCreate() {
    if (instance) return Destroy(GetObject());
    instance = this;
    KeepAcrossScenes(this);
    // Counts the levels of earlier runs as already dealt with, so only those completed from now on
    // add to the interval. Has to come before CheckDue, which reads the stored lists.
    if (countLevelOnlyCurrentPlay) UpdatePreLevel();
    if (countLimitOnlyCurrentPlay) {
        Preferences::SetInt(nowShowRatemeCountPrefsKey, 0);
        Log::Info("Rest Reteme Count Limit : 0");
    }
    CheckDue();
}

void RatemeLevelHandler::OnSceneLoaded(const std::string&) {
    sceneChangeFlagWhileDelay = true;
    // The exchange takes the flag down before the dialog opens; ShowRatemeDialog then works it out
    // anew through CheckDue.
    if (!onlyShowDiaglogAfterGameCompleteMenu && std::exchange(canShowDialgoNow, false))
        ShowRatemeDialog();
}

void RatemeLevelHandler::CheckDue() {
    String2List(nowLevelIds, Preferences::GetString(nowLevelPrefsKey));
    String2List(preLevelIds, Preferences::GetString(preLevelPrefsKey));
    const int prompts = Preferences::GetInt(nowShowRatemeCountPrefsKey);
    const bool disabled = SDKManager::Instance()->IsRatemeDisabled();
    Log::Info("now Ids ({} ) --> Old ids ( {} ) + current Limit : {} --> Limit In :{}",
              List2String(nowLevelIds), List2String(preLevelIds), prompts, showRatemeCountLimit);
    Log::Info("Is Diable : {}", ToText(disabled));

    // With an interval of 3 and 4 levels at the last prompt, 6 completed levels are too few and 7
    // are enough.
    const bool enoughLevels =
        std::ssize(nowLevelIds) >= std::ssize(preLevelIds) + showRatemeLevelInterval;
    canShowDialgoNow = enoughLevels && prompts < showRatemeCountLimit && !disabled;
}

void RatemeLevelHandler::CompleteLevel(const std::string& levelId, Callback callBack) {
    CompleteLevelWithoutDialog(levelId);
    onCloseCallBack = std::move(callBack);
    if (onlyShowDiaglogAfterGameCompleteMenu) {
        ShowRatemeDialogWithCheck();
    } else {
        OnRatemeDialogClose();
    }
}

void RatemeLevelHandler::CompleteLevelWithoutDialog(const std::string& levelId) {
    // OnSceneLoaded sets this again, which holds the dialog back if the scene has changed since
    // the level was completed.
    sceneChangeFlagWhileDelay = false;
    String2List(nowLevelIds, Preferences::GetString(nowLevelPrefsKey));
    // A level played again adds nothing and leaves canShowDialgoNow as it was.
    if (std::ranges::find(nowLevelIds, levelId) != nowLevelIds.end()) {
        return Log::Info(" Already have target ID : {}", levelId);
    }
    nowLevelIds.push_back(levelId);
    Preferences::SetString(nowLevelPrefsKey, List2String(nowLevelIds));
    CheckDue();
}

void RatemeLevelHandler::ShowRatemeDialogWithCheck() {
    Log::Info("ShowRateMeDialogWithCheck : {} canShowDialgoNow : {} --> {}",
              ToText(sceneChangeFlagWhileDelay), ToText(canShowDialgoNow),
              static_cast<float>(Time::Now()));
    if (canShowDialgoNow && !sceneChangeFlagWhileDelay) {
        ShowRatemeDialog();
    } else {
        OnRatemeDialogClose();
    }
}

void RatemeLevelHandler::ShowRatemeDialog() {
    // Done on opening and not on the answer, so a prompt counts whichever button is pressed.
    OnShowRateMe();
    const Callback end = Guarded([this] { EndDialog(); });
    if (hasTwoLevel) {
        const std::string game = Device::ProductName();
        const auto showStars = [game] { MessageBox::ShowRatepanel(game); };
        MessageBox::ShowYesNoDialog("Are you enjoying " + game + " ?", "Yes", showStars, "No", end);
    } else {
        const auto rate = [end] {
            end();
            SDKManager::Instance()->ShowGameRatePage();
        };
        MessageBox::ShowYesNoDialog("Would you like to rate us?", "Yes", rate, "No", end);
    }
}

void RatemeLevelHandler::OnRatemeDialogClose() {
    Log::Info("OnRatemeDialogClose : {}", static_cast<float>(Time::Now()));
    // Emptied before the call, so a callback runs at most once and may itself complete a level
    // with a new callback.
    if (const Callback callback = std::exchange(onCloseCallBack, nullptr)) callback();
}

void RatemeLevelHandler::EndDialog() {
    OnRatemeDialogClose();
    MessageBox::Instance()->CloseMessageBox();
}

// Both writes come before CheckDue, which reads them back. A prompt at 7 levels with an interval
// of 3 puts the next one at 10.
void RatemeLevelHandler::OnShowRateMe() {
    UpdatePreLevel();
    AddShowRateMe();
    CheckDue();
}

void RatemeLevelHandler::UpdatePreLevel() {
    Preferences::SetString(preLevelPrefsKey, Preferences::GetString(nowLevelPrefsKey));
}

void RatemeLevelHandler::AddShowRateMe() {
    Preferences::Increment(nowShowRatemeCountPrefsKey);
}

// Only the stored values go; the lists in memory and canShowDialgoNow follow at the next CheckDue.
void RatemeLevelHandler::ResetPlayerPrefs() {
    for (const char* key : {nowShowRatemeCountPrefsKey, preLevelPrefsKey, nowLevelPrefsKey})
        Preferences::Remove(key);
}

// The comma separates the ids, so an id must not contain one: "a,b" would be read back as two
// levels.
std::string RatemeLevelHandler::List2String(const Ids& list) {
    return Join(list, ",");
}

RatemeLevelHandler::Ids RatemeLevelHandler::String2Array(const std::string& text) {
    return Split(text, ',');
}

void RatemeLevelHandler::String2List(Ids& list, const std::string& text) {
    list = String2Array(text);
    // An empty text can split into one empty piece, which would otherwise count as a level.
    if (list.front().empty()) list.erase(list.begin());
}

// Reads into a list of its own, so nowLevelIds stays as it is. A repeated level counts once, since
// CompleteLevelWithoutDialog stores it once.
int RatemeLevelHandler::PlayedLevelCount() {
    Ids completed;
    String2List(completed, Preferences::GetString(nowLevelPrefsKey));
    return static_cast<int>(completed.size());
}

}  // namespace kerbside
