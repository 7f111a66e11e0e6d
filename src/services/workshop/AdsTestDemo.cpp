/*
 * Connects the buttons and toggles of an advertising test screen to the ads manager and to
 * SDKManager. On start the toggles take over the current settings; after that each toggle handler
 * writes its flag straight back. Log lines from the manager reach the console through a listener
 * that lives only while the component is enabled.
 */
#include "services/workshop/AdsTestDemo.h"

#include "engine/base/Log.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Toggle.h"
#include "services/hub/SDKManager.h"
#include "services/mediation/IronSourceAdsManagers.h"
#include "ui/scrolling/ScrollableText.h"

namespace kerbside {

void AdsTestDemo::Describe(TypeInfo<AdsTestDemo>& type) {
    type.Base<SDKComponent>()
        .Field("console", &AdsTestDemo::console)
        .Field("manager", &AdsTestDemo::manager)
        .Field("ironsourceDebugLog", &AdsTestDemo::ironsourceDebugLog)
        .Field("autoRefetch", &AdsTestDemo::autoRefetch)
        .Field("showHouseadWhileNoAds", &AdsTestDemo::showHouseadWhileNoAds)
        .Method("ToggleAutoFetch", &AdsTestDemo::ToggleAutoFetch)
        .Method("ToggleShowHouseAdsWhileNoInterstitialAd",
                &AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd)
        .Method("ToggleIronSourceDebug", &AdsTestDemo::ToggleIronSourceDebug)
        .Method("ValidateIntegration", &AdsTestDemo::ValidateIntegration)
        .Method("FetchAds", &AdsTestDemo::FetchAds)
        .Method("DisplayBanenrWithoutLoad", &AdsTestDemo::DisplayBanenrWithoutLoad)
        .Method("ShowBannerAd", &AdsTestDemo::ShowBannerAd)
        .Method("LoadBannerAd", &AdsTestDemo::LoadBannerAd)
        .Method("HideBannerAd", &AdsTestDemo::HideBannerAd)
        .Method("DestoryBanner", &AdsTestDemo::DestoryBanner)
        .Method("ShowInterstitialAd", &AdsTestDemo::ShowInterstitialAd)
        .Method("ShowInterstitialHouseAd", &AdsTestDemo::ShowInterstitialHouseAd)
        .Method("ShowRewardVideo", &AdsTestDemo::ShowRewardVideo)
        .Method("Append", &AdsTestDemo::Append);
}

void AdsTestDemo::OnEnable() {
    // When no manager was set beforehand, the first enabling has nothing to follow yet, and
    // OnStart begins the listening instead. Later enablings restore what OnDisable removed.
    if (manager) FollowLog();
}

void AdsTestDemo::OnStart() {
    // A manager that was already set is kept. The lines below read its flags, so this has to come
    // first.
    if (!manager) manager = IronSourceAdsManagers::Instance();
    ironsourceDebugLog->SetOn(manager->showDebugLog);
    autoRefetch->SetOn(manager->autoRefetchWhileFetchFail);
    showHouseadWhileNoAds->SetOn(SDKManager::Instance()->showHouseAdWhileNoInterstitialAds);
    FollowLog();
}

void AdsTestDemo::OnDisable() {
    if (manager) manager->additionLogInfo.RemoveListeners(this);
}

void AdsTestDemo::FollowLog() {
    // OnEnable and OnStart can both get here with the same manager. Removing the old listener
    // first keeps a log line from being appended twice.
    manager->additionLogInfo.RemoveListeners(this);
    manager->additionLogInfo.Listen(this, [this](const std::string& line) { Append(line); });
}

void AdsTestDemo::Append(const std::string& str) {
    // The number is the count of messages before this one, so the first line in an empty console
    // starts with "0--> ". Without a console the line is dropped.
    if (console) console->Append(fmt::format("{}--> {}", console->messages.size(), str));
}

void AdsTestDemo::ToggleAutoFetch(bool flag) {
    manager->autoRefetchWhileFetchFail = flag;
}

void AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd(bool flag) {
    SDKManager::Instance()->showHouseAdWhileNoInterstitialAds = flag;
}

void AdsTestDemo::ToggleIronSourceDebug(bool flag) {
    // std::exchange stores the new flag and returns the old one, so the network is told only when
    // the setting really changes. Setting true over true stores it again and makes no call.
    if (std::exchange(manager->showDebugLog, flag) != flag) manager->Network().SetVerbose(flag);
}

void AdsTestDemo::ValidateIntegration() {
    manager->validateIntegration();
}

void AdsTestDemo::FetchAds() {
    manager->FetchAds();
}

void AdsTestDemo::ShowBannerAd() {
    SDKManager::Instance()->ShowBannerAd();
}

void AdsTestDemo::LoadBannerAd(bool hide) {
    SDKManager::Instance()->LoadBannerAd({}, hide);
}

void AdsTestDemo::HideBannerAd() {
    SDKManager::Instance()->HideBannerAd();
}

void AdsTestDemo::DestoryBanner() {
    SDKManager::Instance()->DestroyBannerAd();
}

void AdsTestDemo::ShowInterstitialAd() {
    SDKManager::Instance()->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd);
}

void AdsTestDemo::ShowInterstitialHouseAd() {
    SDKManager::Instance()->ShowInterstitialAds(
        SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

void AdsTestDemo::ShowRewardVideo() {
    // Hands over this component, whose OnRewardAdCompleted override writes a line to the console.
    SDKManager::Instance()->WatchRewardAd(this);
}

}  // namespace kerbside
