#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

class DropDownItem;
class InputField;
class PromotSystemManagers;
class SDKBannerAdComponent;
class Toggle;

/// A developer's panel for trying the promotion by hand. Any of its controls may be missing.
class PromotSystemDemo : public Component {
public:
    Ref<DropDownItem> platform;
    Ref<DropDownItem> bundleDrowDown;
    Ref<InputField> bundleInput;  ///< A further choice for that list.
    Ref<Toggle> CullInstallFlagToggle;
    Ref<DropDownItem> bannerType;
    Ref<DropDownItem> bannerPosition;
    Ref<SDKBannerAdComponent> bannerAdItem;
    Ref<InputField> startHead;    ///< The beginning of a link, such as "mailto:",
    Ref<InputField> targetEmail;  ///< and its end.

    static void Describe(TypeInfo<PromotSystemDemo>& type);

    void InitItems();
    void AddBundle();

    // Each of these has the manager start afresh.
    void Init();
    void ChangePlatform(const DropDownItem& evt);
    void ChangeBundle(const std::string& bundle);

    void ChangeBannerType(const DropDownItem& evt);
    void ChangeBannerPosition(const DropDownItem& evt);
    void CheckReload();
    void HideBannerAd();
    void ShowBannerAd();

    void MoreGamesList_InitWithCheckTimeout();
    void MoreGameList_ShowAndCheck(bool forceTimeOut);
    void MoreGameList_ShowWithDelay();
    void ShowInterstitialAds();
    static void ShowTip(const std::string& info);
    void SendEmail();

    void OnStart() override;

private:
    Ref<PromotSystemManagers> manager;
    double startTime = 0;
};

}  // namespace kerbside
