#pragma once

#include "services/ads/RewardWatchAdButton.h"

namespace kerbside {

class Text;

/// Says in words of its own that there is no video, and so never opens the dialog.
class RewardWatchAdButtonItem : public RewardWatchAdButton {
public:
    Ref<Text> adStateAvailableText;
    Ref<Text> adStateNoAvailableText;

    static void Describe(TypeInfo<RewardWatchAdButtonItem>& type);

    void OnClickNoAvailableVideo() override {}
    void SetAdState() override;
};

}  // namespace kerbside
