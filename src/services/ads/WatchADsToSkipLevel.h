#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class RewardWatchAdButton;

/// Offers the next level for a video, and hides itself when there is none to unlock.
class WatchADsToSkipLevel : public Component {
public:
    Ref<RewardWatchAdButton> watchADToSkipLevel;

    static void Describe(TypeInfo<WatchADsToSkipLevel>& type);

    void SuccessSkipLevel();
    void FreshState();

    void OnStart() override;
    void OnFrame() override { FreshState(); }
};

}  // namespace kerbside
