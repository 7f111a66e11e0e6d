/*
 * Works out the game's store page, opens it for a rating, and stores a number that tells whether
 * the player is done with rating. A page set on the component goes before one built from the
 * package name. ShowGameRatePage stores the flag and then opens the page, and the flag stays until
 * ResetRateme or SetRatemeDisabled changes it.
 */
#include "services/links/AppInfos.h"

#include "core/scenes/SceneLoading.h"
#include "engine/base/Log.h"
#include "engine/net/Device.h"
#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "promotion/store/PromotPlatForm.h"

namespace kerbside {

void AppInfos::Describe(TypeInfo<AppInfos>& type) {
    type.Field("appMarkDetailUrl", &AppInfos::appMarkDetailUrl)
        .Field("ratemePrefsKey", &AppInfos::ratemePrefsKey)
        .Method("ResetRateme", &AppInfos::ResetRateme)
        .Method("ShowGameRatePage", &AppInfos::ShowGameRatePage);
}

std::string AppInfos::GetBundleIdentifier() {
    return Device::PackageName();
}

std::string AppInfos::GetCurrentSceneName() {
    return SceneLoading::GetCurrentSceneName();
}

bool AppInfos::IsRatemeDisabled() const {
    return Preferences::GetInt(ratemePrefsKey) == 1;
}

void AppInfos::SetRatemeDisabled(bool disabled) {
    // Stored as 1 or 0; IsRatemeDisabled takes only an exact 1 as disabled.
    Preferences::SetInt(ratemePrefsKey, disabled);
}

std::string AppInfos::GetGameMarketUrl() {
    std::string page = appMarkDetailUrl;
    if (page.empty()) {
        AndroidBundleID = GetBundleIdentifier();
        page = "market://details?id=" + AndroidBundleID;
    }
    Log::Info("app Page:{}", page);
    return page;
}

void AppInfos::ShowGameRatePage() {
    SetRatemeDisabled(true);
    PromotPlatForm::OpenMarketPage(GetGameMarketUrl());
}

}  // namespace kerbside
