#pragma once

#include <functional>

#include "engine/base/Resources.h"
#include "services/hub/SDKComponent.h"

namespace kerbside {

class Image;
class Sprite;

/// A button whose picture shows whether a rewarded advertisement is ready. Its holder sets the
/// callbacks, and starts the advertisement from one of them.
class RewardWatchAdButton : public SDKComponent {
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

    void OnClickWatchVideo();
    void OnClickNoAvailableVideo();
    void SetAdState();

    void OnCreate() override { SetAdState(); }
    void OnFrame() override;
    void OnRewardAdCompleted() override;

private:
    bool adStateFlag = false;
    bool preAdStateFalg = true;  ///< The state last shown.
};

}  // namespace kerbside
