#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class PromotMoregameTapButton;
class PromotScrollList;
class RectTransform;

/// One tab of the more-games window. Any of its parts may be missing.
struct PromotMoregamesTap {
    int tapIndex = -1;  ///< A higher one slides in from the right.
    bool disactiveInHide = true;
    Ref<PromotMoregameTapButton> tapButton;
    Ref<RectTransform> tapWindow;
    Ref<PromotScrollList> scrollList;

    static void Describe(TypeInfo<PromotMoregamesTap>& type);
    bool operator==(const PromotMoregamesTap&) const = default;

    /// Null when no tab has that button.
    static const PromotMoregamesTap* GetTapByButton(const std::vector<PromotMoregamesTap>& taps,
                                                    Ref<PromotMoregameTapButton> tapButton);

    void SetButtonStateView(bool flag) const;
    void CaculateScrollContentSize() const;
};

}  // namespace kerbside
