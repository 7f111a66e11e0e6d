/*
 * Shows the prize for finishing free mode, holds it as a debt while the celebration runs, then
 * pays it and closes the panel. PlayAnim promises the coins first, and Celebrate pays them through
 * GetReward as the coins start to fly. The shared members `prize` and `rewarded` keep the coins
 * from being promised or paid twice.
 */
#include "level/freemode/FreeModeEndRewardPanelW.h"

#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Text.h"
#include "level/freemode/OwedCoins.h"
#include "level/rule/CarParkGameRule.h"
#include "ui/animation/UiAnimation.h"
#include "ui/panels/WidgetManager.h"
#include "ui/rewards/GetRewardAnim.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

void FreeModeEndRewardPanelW::Describe(TypeInfo<FreeModeEndRewardPanelW>& type) {
    type.Base<Widget>()
        .Field("anims", &FreeModeEndRewardPanelW::anims)
        .Field("coinNumber", &FreeModeEndRewardPanelW::coinNumber)
        .Field("uiAnimation", &FreeModeEndRewardPanelW::uiAnimation)
        .Field("particl", &FreeModeEndRewardPanelW::particl)
        .Field("prizeTexts", &FreeModeEndRewardPanelW::prizeTexts)
        .Method("Test", &FreeModeEndRewardPanelW::Test)
        .Method("GetReward", &FreeModeEndRewardPanelW::GetReward);
}

void FreeModeEndRewardPanelW::PlayAnim(std::function<void()> callBack) {
    for (const Ref<Text>& text : prizeTexts) text->text = "+" + ToText(coinNumber);
    // Promised before the wait, so if the scene ends during the celebration the OwedCoins still
    // credits the player as it is destroyed.
    PromisePrize();
    uiAnimation->StartPlay();
    StartTask(Celebrate(std::move(callBack)));
}

// Needs at least one entry in both `anims` and `particl`, since at(0) throws on an empty list.
Task FreeModeEndRewardPanelW::Celebrate(std::function<void()> callBack) {
    co_await RealSeconds(4);
    for (const Ref<GetRewardAnim>& anim : anims) {
        anim->PlayAnim();
        anim->GetObject().SetActive(false);
    }
    particl.at(0)->SetActive(false);
    UITween::HideTween("Congratulation");
    GetReward();

    co_await RealSeconds(anims.at(0)->animTime);
    Zolvi::Widget::WidgetManager::Instance()->Pop(true);
    if (callBack) callBack();
}

void FreeModeEndRewardPanelW::PromisePrize() {
    if (!rewarded && !prize) prize = OwedCoins::Promise(coinNumber);
}

void FreeModeEndRewardPanelW::GetReward() {
    // GetReward may be called without PlayAnim, so the debt may not exist yet. After an early
    // call, the one from Celebrate stops at `rewarded`.
    PromisePrize();
    if (std::exchange(rewarded, true)) return;
    prize->Pay();
    CarParkGameRule::single->freeModeCashReward_Total += coinNumber;
}

}  // namespace kerbside
