/*
 * Leads from the title menu into story mode, free mode, help and the settings. The chosen mode is
 * kept in the preferences under a key from ModeInfo, as 0 for story and 1 for free. Two further
 * preferences remember whether each mode was entered before: the first sends a new player straight
 * into level 1, the second sets isFirstFree for the first visit to free mode.
 */
#include "frontend/title/Cover.h"

#include "core/data/GDEUserDataData.h"
#include "core/data/Main.h"
#include "core/scenes/Loading.h"
#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "frontend/ModeInfo.h"
#include "frontend/SceneLink.h"
#include "frontend/unlock/UnlockTypePanel.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

namespace {

// Saved preferences use this exact spelling; with another one, every returning player would look
// like a new one.
constexpr const char* hasPlayedKey = "FristTime";
constexpr const char* hasRoamedKey = "FirstFree";
constexpr const char* settingsTween = "Setting";

}  // namespace

void Cover::Describe(TypeInfo<Cover>& type) {
    type.Base<SDKComponent>()
        .Field("LockFreemodeImage", &Cover::LockFreemodeImage)
        .Field("nomalFreemodeImage", &Cover::nomalFreemodeImage)
        .Field("isSettingOpen", &Cover::isSettingOpen)
        .Method("OnPlayer", &Cover::OnPlayer)
        .Method("OnFreeMode", &Cover::OnFreeMode)
        .Method("OnHelp", &Cover::OnHelp)
        .Method("OnSetting", &Cover::OnSetting)
        .Method("OnCloseSetting", &Cover::OnCloseSetting)
        .Method("CheckFreeModeIsUnlock", &Cover::CheckFreeModeIsUnlock)
        .Method("FreshStarNumber", &Cover::FreshStarNumber);
}

void Cover::OnPlayer() {
    Preferences::SetInt(ModeInfo::GetSington()->IsFreeMode, 0);
    if (Preferences::GetInt(hasPlayedKey) != 0) {
        Loading::LoadScene("Garage", "Loading");
    } else {
        Main::Sington()->GetUserData()->nowlevel = 1;
        Loading::LoadScene("ingameDay", "Loading");
        Preferences::SetInt(hasPlayedKey, 1);
    }
    Main::Sington()->isfirstgame = false;
}

void Cover::OnFreeMode() {
    // Read before the next line sets the key, or it would never come out true.
    Main::Sington()->isFirstFree = Preferences::GetInt(hasRoamedKey) == 0;
    Preferences::SetInt(hasRoamedKey, 1);
    Loading::LoadScene("Garage", "Loading");
    const Ref<ModeInfo> mode = ModeInfo::GetSington();
    Preferences::SetInt(mode->IsFreeMode, 1);
    Preferences::SetInt(mode->HaveEnteredFreeMode, 1);
}

void Cover::OnHelp() {
    SceneLink::FadeTo("Help");
}

void Cover::OnSetting() {
    // The flag lets one button both open and close the settings.
    if (isSettingOpen) {
        OnCloseSetting();
        return;
    }
    isSettingOpen = true;
    UITween::ShowTween(settingsTween);
}

void Cover::OnCloseSetting() {
    isSettingOpen = false;
    UITween::HideTween(settingsTween);
}

void Cover::CheckFreeModeIsUnlock() {
    const bool unlocked = ModeInfo::GetSington()->UnlockFreeMode();
    // The two calls take opposite flags, so one picture is active and the other is not.
    UnlockTypePanel::ToggleOjectActive(LockFreemodeImage, !unlocked);
    UnlockTypePanel::ToggleOjectActive(nomalFreemodeImage, unlocked);
}

void Cover::OnStart() {
    Main::Sington();
}

}  // namespace kerbside
