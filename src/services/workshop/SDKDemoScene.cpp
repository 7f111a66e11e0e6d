/*
 * Gives a demo scene buttons for trying scene loads, interstitials, the rating prompt, time scale
 * and analytics. The static count ties them together: it outlives scene changes, chooses the kind
 * of interstitial, is logged with the events and can be typed in. Every frame the dot and the time
 * scale text show how game time is running.
 */
#include "services/workshop/SDKDemoScene.h"

#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/content/Scenes.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/exit/ExitGame.h"
#include "services/hub/SDKManager.h"
#include "services/rating/RatemeLevelHandler.h"

namespace kerbside {

void SDKDemoScene::Describe(TypeInfo<SDKDemoScene>& type) {
    type.Field("dot", &SDKDemoScene::dot)
        .Field("speed", &SDKDemoScene::speed)
        .Field("coverSceneName", &SDKDemoScene::coverSceneName)
        .Field("gameScenName", &SDKDemoScene::gameScenName)
        .Field("levelInputField", &SDKDemoScene::levelInputField)
        .Field("levelIndexInputField", &SDKDemoScene::levelIndexInputField)
        .Field("timeScaleText", &SDKDemoScene::timeScaleText)
        .Method("ShowAd", &SDKDemoScene::ShowAd)
        .Method("LevelIndexChange", &SDKDemoScene::LevelIndexChange)
        .Method("LoadCoverScene", &SDKDemoScene::LoadCoverScene)
        .Method("LoadGameScene", &SDKDemoScene::LoadGameScene)
        .Method("LoadLevel", &SDKDemoScene::LoadLevel)
        .Method("Reload", &SDKDemoScene::Reload)
        .Method("TriggerComplete", &SDKDemoScene::TriggerComplete)
        .Method("ShowWinmenuButton", &SDKDemoScene::ShowWinmenuButton)
        .Method("ShowRateme", &SDKDemoScene::ShowRateme)
        .Method("ResetShowRateme", &SDKDemoScene::ResetShowRateme)
        .Method("SetTimeScaleFreeze", &SDKDemoScene::SetTimeScaleFreeze)
        .Method("SetTimeScaleNormal", &SDKDemoScene::SetTimeScaleNormal)
        .Method("QuitGame", &SDKDemoScene::QuitGame)
        .Method("TestAnalytics", &SDKDemoScene::TestAnalytics)
        .Method("DeleteAllPlayerPrefs", &SDKDemoScene::DeleteAllPlayerPrefs);
}

void SDKDemoScene::OnCreate() {
    // The count read by ShowAd is the one left by earlier scenes or typed in, since nothing here
    // changes it first.
    if (IsEnabled() && Contains(Scenes::ActiveName(), gameScenName)) ShowAd();
}

void SDKDemoScene::OnStart() {
    Log::Info("SDKDemoScene Start");
    // Starting the target at the dot's own position keeps the dot still until the first press.
    if (dot) targetPosition = dot->Position();
    // Logs the count without raising it; only TestAnalytics does that.
    AnalyticsEvent::LogEventHit("Change Scene", "Count:", *count);
    levelIndexInputField->text = ToText(*count);
}

void SDKDemoScene::OnFrame() {
    if (Input::PointerPressed()) targetPosition = Vec3(Input::PointerPosition(), 0);
    // The step is a distance per frame: at speed 30 and a delta of 0.02 seconds the dot moves at
    // most 0.6. When the delta is 0 it stays where it is, though presses still move the target.
    if (dot) dot->SetPosition(MoveTowards(dot->Position(), targetPosition, speed * Time::Delta()));
    timeScaleText->text = ToText(TimeManager::Scale());
}

void SDKDemoScene::ShowAd() {
    using enum SDKManager::InterstitialAdsType;
    // Only a count of exactly 1 picks the house ad; 0, 2 and everything else get the ordinary
    // interstitial.
    SDKManager::Instance()->ShowInterstitialAds(*count == 1 ? InterstitialHouseAd : InterstitialAd);
}

// Text that can't be parsed as a number sets the count to 0.
void SDKDemoScene::LevelIndexChange() {
    *count = ParseInt(levelIndexInputField->text).value_or(0);
}

void SDKDemoScene::LoadLevel(const std::string& sceneName) {
    Scenes::Load(sceneName);
}

// Loading the active scene again creates this component anew, so the interstitial check in
// OnCreate runs again with the count kept.
void SDKDemoScene::Reload() {
    LoadLevel(Scenes::ActiveName());
}

// The typed text serves as the level ID. When CompleteLevel calls back, ShowWinmenuButton runs and
// goes on to ShowRateme.
void SDKDemoScene::TriggerComplete() {
    RatemeLevelHandler::GetInstance()->CompleteLevel(levelInputField->text,
                                                     Guarded([this] { ShowWinmenuButton(); }));
}

void SDKDemoScene::ShowWinmenuButton() {
    Log::Info("Show Winmenu Buttons");
    ShowRateme();
}

// Calls the variant that doesn't check whether the prompt is due, so the button works at any time.
void SDKDemoScene::ShowRateme() {
    RatemeLevelHandler::GetInstance()->ShowRatemeDialog();
}

void SDKDemoScene::ResetShowRateme() {
    SDKManager::Instance()->ResetRateme();
}

void SDKDemoScene::SetTimeScaleFreeze() {
    TimeManager::SetScale(0);
}

void SDKDemoScene::SetTimeScaleNormal() {
    TimeManager::SetScale(1);
}

void SDKDemoScene::QuitGame() {
    ExitGame::QuitGame();
}

void SDKDemoScene::TestAnalytics(const std::string& eventString) {
    // The count goes up before it is logged: from 0, the first call logs 1, and ShowAd would then
    // pick the house ad. The index field keeps its old text until the next OnStart.
    AnalyticsEvent::LogEventHit(eventString.empty() ? levelInputField->text : eventString,
                                "Count:", ++*count);
}

void SDKDemoScene::DeleteAllPlayerPrefs() {
    Preferences::RemoveAll();
}

}  // namespace kerbside
