#pragma once

#include "ui/dropdown/DropDownItem.h"

namespace kerbside {

class SDKBannerAdComponent;

/// Drives one banner component from drop-down lists.
class SDKBannarTest : public Component {
public:
    Ref<SDKBannerAdComponent> admobBannerLoader;
    DropDownItem::Boxes bannerSizeTypeItemList;
    DropDownItem::Boxes positionTypeItemList;
    DropDownItem::Boxes bannerPromotOptionTypeItemList;

    static void Describe(TypeInfo<SDKBannarTest>& type);

    void ShowBannerAd();
    void CloseBannerAd();

    void OnStart() override;

private:
    /// Lets a group of boxes set one of the banner's options.
    template <Enumeration T>
    void Bind(const DropDownItem::Boxes& boxes, T& option, bool closeFirst);
};

}  // namespace kerbside
