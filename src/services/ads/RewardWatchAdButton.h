#pragma once

#include <functional>

#include "engine/base/Resources.h"
#include "services/ads/RewardButton.h"

namespace kerbside {

class Image;
class Sprite;

/// A button whose picture shows whether a rewarded advertisement is ready. Its holder sets the
/// callbacks, and starts the advertisement from one of them.
class RewardWatchAdButton : public RewardButton {
public:
    Ref<Image> adStateImage;
    Asset<Sprite> availableSprite;
    Asset<Sprite> noAvailableSprite;
    bool showNoVailableAdDialog = true;

    // On a click with one ready, on a click with none, and on the reward. They must look after
    // their own captures.
    std::function<void()> availableAction, noAvailableAction, finishWatchAdAction;
    std::function<void(RewardWatchAdButton&)> availableActionButton, noAvailableActionButton,
        finishWatchAdActionButton;

    static void Describe(TypeInfo<RewardWatchAdButton>& type);

    /// Sets the callbacks so that a click starts the video, and its reward calls `grant` for as
    /// long as `holder` lives.
    void Offer(Component& holder, std::function<void()> grant);

    void OnClickWatchVideo();
    virtual void OnClickNoAvailableVideo() { OnNoAD(); }
    virtual void SetAdState();

    void OnCreate() override { SetAdState(); }
    void OnFrame() override;
    void OnRewardAdCompleted() override;

protected:
    bool adStateFlag = false;

private:
    bool preAdStateFalg = true;  ///< The state last shown.
};

}  // namespace kerbside
