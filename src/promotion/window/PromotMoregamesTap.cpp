/*
 * Acts on one tab's button and list, and finds a tab by its button. The two actions test the part
 * they need first, so a tab that lacks it is passed over.
 */
#include "promotion/window/PromotMoregamesTap.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "promotion/scrolling/PromotScrollList.h"
#include "promotion/window/PromotMoregameTapButton.h"

namespace kerbside {

void PromotMoregamesTap::Describe(TypeInfo<PromotMoregamesTap>& type) {
    type.Field("tapIndex", &PromotMoregamesTap::tapIndex)
        .Field("disactiveInHide", &PromotMoregamesTap::disactiveInHide)
        .Field("tapButton", &PromotMoregamesTap::tapButton)
        .Field("tapWindow", &PromotMoregamesTap::tapWindow)
        .Field("scrollList", &PromotMoregamesTap::scrollList);
}

const PromotMoregamesTap* PromotMoregamesTap::GetTapByButton(
    const std::vector<PromotMoregamesTap>& taps, Ref<PromotMoregameTapButton> tapButton) {
    // The first match wins. The result points into `taps`, so it lasts only until that vector is
    // changed or destroyed.
    const auto found = std::ranges::find(taps, tapButton, &PromotMoregamesTap::tapButton);
    return found == taps.end() ? nullptr : &*found;
}

void PromotMoregamesTap::SetButtonStateView(bool flag) const {
    if (tapButton) tapButton->SetButtonStateView(flag);
}

void PromotMoregamesTap::CaculateScrollContentSize() const {
    if (scrollList) scrollList->CaculateScrollContentSize();
}

}  // namespace kerbside
