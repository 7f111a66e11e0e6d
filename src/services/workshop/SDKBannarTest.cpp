/*
 * Ties three groups of drop-down boxes to the options of one banner component. Bind shows the
 * current option in its group, then listens for choices; each choice updates the option and loads
 * the banner again.
 */
#include "services/workshop/SDKBannarTest.h"

#include "engine/scene/TypeInfo.h"
#include "services/banner/SDKBannerAdComponent.h"

namespace kerbside {

void SDKBannarTest::Describe(TypeInfo<SDKBannarTest>& type) {
    type.Field("admobBannerLoader", &SDKBannarTest::admobBannerLoader)
        .Field("bannerSizeTypeItemList", &SDKBannarTest::bannerSizeTypeItemList)
        .Field("positionTypeItemList", &SDKBannarTest::positionTypeItemList)
        .Field("bannerPromotOptionTypeItemList", &SDKBannarTest::bannerPromotOptionTypeItemList)
        .Method("ShowBannerAd", &SDKBannarTest::ShowBannerAd)
        .Method("CloseBannerAd", &SDKBannarTest::CloseBannerAd);
}

template <Enumeration T>
void SDKBannarTest::Bind(const DropDownItem::Boxes& boxes, T& option, bool closeFirst) {
    DropDownItem::Init(option, boxes);
    // The boxes and the option are captured by reference and used long after Bind returns, so
    // callers must pass fields, never locals.
    const auto apply = [this, &boxes, &option, closeFirst](Ref<DropDownItem> box) {
        if (!admobBannerLoader) return;
        // Closes the banner while the old option is still in force. OnStart asks for this only for
        // the promotion option; size and position just load again.
        if (closeFirst) CloseBannerAd();
        // A value that was read goes straight into the option, and the group is then set up again
        // to match it.
        if (box->TryGetEnumValue(option)) DropDownItem::Init(option, boxes);
        ShowBannerAd();
    };
    DropDownItem::AddListener(this, apply, boxes);
}

void SDKBannarTest::OnStart() {
    if (!admobBannerLoader) return;
    Bind(bannerSizeTypeItemList, admobBannerLoader->ShowOption.Size, false);
    Bind(positionTypeItemList, admobBannerLoader->ShowOption.Position, false);
    Bind(bannerPromotOptionTypeItemList, admobBannerLoader->promotBannerOption, true);
}

void SDKBannarTest::ShowBannerAd() {
    admobBannerLoader->LoadBannerAd();
}

void SDKBannarTest::CloseBannerAd() {
    admobBannerLoader->CloseBanner();
}

}  // namespace kerbside
