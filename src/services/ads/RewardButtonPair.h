#pragma once

#include "engine/scene/Event.h"
#include "services/ads/RewardButton.h"

namespace kerbside {

class Button;

/// Shows one button while a video is ready and another while none is, and takes no reward that
/// comes hard on the heels of the last.
class RewardButtonPair : public RewardButton {
public:
    Ref<Button> watchAdButton;  ///< Must be set; its click is bound at the start.
    Ref<Button> noAdButton;
    Event<> OnReward;

    static void Describe(TypeInfo<RewardButtonPair>& type);

    static void ToggleButton(Ref<Button> target, bool flag);

    void OnStart() override;
    void OnFrame() override;

protected:
    static void AddEffect(Ref<Button> button, bool isAnimate);
    virtual void AddEffects();
    virtual void Refresh();
    /// False for a repeat.
    bool AcceptReward();

    bool nowAdState = false;

private:
    float keepTime = 0;  ///< Real seconds for which a reward still counts as a repeat.
};

}  // namespace kerbside
