/*
 * Pays rewards in coins and animates the figures that show them. CoinReward holds the coins as a
 * debt until the flight ends, while the other two rewards go through Add, which credits the player
 * at once and lets the figures catch up. Both ways share FlyCoins for the delay. When a figure has
 * been counted up, the video offer is taken away.
 */
#include "level/freemode/RewardResponses.h"

#include "core/data/Main.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/freemode/OwedCoins.h"
#include "services/ads/WatchAdButtonWithTwoStates.h"
#include "services/ads/WatchAdGetReward.h"
#include "ui/animation/InterfaceTime.h"
#include "ui/rewards/GetRewardAnim.h"

namespace kerbside {

namespace {

// A missing text counts as 0, but a text that is present must parse as an integer, because value()
// fails on an empty result.
int NumberIn(Ref<Text> text) {
    return text ? ParseInt(text->text).value() : 0;
}

}  // namespace

void RewardResponses::Describe(TypeInfo<RewardResponses>& type) {
    type.Field("cashAnim", &RewardResponses::cashAnim)
        .Field("cashAnimText", &RewardResponses::cashAnimText)
        .Field("TargetText", &RewardResponses::TargetText)
        .Field("TargetTotalText", &RewardResponses::TargetTotalText)
        .Field("TargetMultiText", &RewardResponses::TargetMultiText)
        .Method("CoinReward", &RewardResponses::CoinReward)
        .Method("CoinRewardWithAnim", &RewardResponses::CoinRewardWithAnim)
        .Method("CoinCountRewardWithAnim", &RewardResponses::CoinCountRewardWithAnim)
        .Method("ToggleWatchAdButton", &RewardResponses::ToggleWatchAdButton);
}

void RewardResponses::OnStart() {
    if (cashAnim) cashAnim->SetActive(false);
}

void RewardResponses::CoinReward(int coin) {
    // The debt exists before the flight starts, so the coins are still credited if the scene ends
    // while they are in the air.
    const auto pay = [owed = OwedCoins::Promise(coin)] {
        owed->Pay();
        PerRun<Audio>().Play("Buy");
    };
    if (!cashAnimText || !cashAnim) return pay();
    cashAnimText->text = "+" + ToText(coin);
    FlyCoins(pay);
}

void RewardResponses::CoinRewardWithAnim(float pesent) {
    // The fraction is cut off: a reward of 25 with `pesent` 0.5 adds 12.
    Add(static_cast<int>(static_cast<float>(NumberIn(TargetText)) * pesent), pesent);
}

void RewardResponses::CoinCountRewardWithAnim(int targetReward) {
    Add(targetReward, std::nullopt);
}

void RewardResponses::Add(int added, std::optional<float> pesent) {
    // Credited before any animation, so the money does not depend on the flight or on the optional
    // texts. Without `cashAnim` the panel's figures stay as they are.
    Main::Sington()->GetUserData()->money += added;
    if (cashAnimText) cashAnimText->text = "+" + ToText(added);
    if (!cashAnim) return;
    FlyCoins([this, added, pesent] {
        PerRun<Audio>().Play("Buy");
        if (TargetText) {
            PerRun<Audio>().Play("GetReward");
            CountUp(TargetText, added, 2);
        }
        if (TargetTotalText) CountUp(TargetTotalText, added, 1);
        if (TargetMultiText && pesent) {
            // The leading "x" is skipped before parsing. With `pesent` 2, a reward of 100 gains
            // 200 and ends at 300, so "x1" becomes "x3".
            const float multiplier = ParseFloat(TargetMultiText->text.substr(1)).value();
            TargetMultiText->text = "x" + ToText((*pesent + 1) * multiplier);
        }
    });
}

// Callers check `cashAnim` first, since it is used here without a test.
void RewardResponses::FlyCoins(std::function<void()> landed) {
    GetRewardAnim& flight = *cashAnim->GetComponent<GetRewardAnim>();
    flight.PlayAnim();
    tween::DelayedCall(this, flight.animTime, std::move(landed));
}

void RewardResponses::CountUp(Ref<Text> text, int added, float seconds) {
    // Read when the coins land, so the count starts from the figure on show at that moment.
    const int from = NumberIn(text);
    StartTask(DoAnim(text, from, from + added, seconds, [this] { ToggleWatchAdButton(); }));
}

Task RewardResponses::DoAnim(Ref<Text> numberText, int from, int to, float time,
                             std::function<void()> callback) {
    for (float timer = 0; timer <= time; timer += InterfaceDelta()) {
        // Counting from 100 to 300 over 2 seconds, the text shows 150 after half a second.
        const float shown =
            Lerp(static_cast<float>(from), static_cast<float>(to), InverseLerp(0, time, timer));
        numberText->text = ToText(static_cast<int>(shown));
        co_await NextFrame();
    }
    // The last frame seldom falls exactly on `time`, so the final figure is written separately.
    numberText->text = ToText(to);
    if (callback) callback();
}

// Each kind of offer is optional. Running this twice, as happens when both the reward and the
// total count up, changes nothing more.
void RewardResponses::ToggleWatchAdButton() {
    if (const auto offer = GetComponent<WatchAdGetReward>()) {
        offer->SetEnabled(false);
        WatchAdButtonWithTwoStates::ToggleActive(offer->watchAdButton->GetObject(), false);
    }
    if (const auto offer = GetComponent<WatchAdButtonWithTwoStates>()) {
        offer->SetEnabled(false);
        WatchAdButtonWithTwoStates::ToggleActive(offer->availableObject, false);
    }
}

}  // namespace kerbside
