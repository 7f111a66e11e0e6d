#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"

namespace kerbside {

class Text;

/// Pays the coins of a reward panel's controls, and counts the panel's figures up to match.
class RewardResponses : public Component {
public:
    // All are optional.
    Ref<SceneObject> cashAnim;  ///< Has a GetRewardAnim.
    Ref<Text> cashAnimText;
    Ref<Text> TargetText;       ///< The panel's reward, as a plain integer.
    Ref<Text> TargetTotalText;  ///< A plain integer too.
    Ref<Text> TargetMultiText;  ///< "x" and a multiplier.

    static void Describe(TypeInfo<RewardResponses>& type);

    void OnStart() override;

    /// Pays when the coins have landed, and leaves the figures alone.
    void CoinReward(int coin);
    /// Pays `pesent` times the panel's reward.
    void CoinRewardWithAnim(float pesent);
    void CoinCountRewardWithAnim(int targetReward);
    /// Takes the video offer on this object away.
    void ToggleWatchAdButton();
    Task DoAnim(Ref<Text> numberText, int from, int to, float time, std::function<void()> callback);

private:
    /// `pesent` is none for a fixed amount.
    void Add(int added, std::optional<float> pesent);
    void CountUp(Ref<Text> text, int added, float seconds);
    /// Runs `landed` when the flight is over.
    void FlyCoins(std::function<void()> landed);
};

}  // namespace kerbside
