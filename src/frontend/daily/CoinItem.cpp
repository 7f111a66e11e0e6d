/*
 * Presents one day's coin rewards: its marks, its highlight and the flight of the coins.
 * DailyBonusControl drives it, first asking for a flight with a callback and then, when the reward
 * is paid, calling InvokeRewardEvent. Int has to run before either, because it looks up the two
 * animations and creates the sound source that they use.
 */
#include "frontend/daily/CoinItem.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/rewards/GetRewardAnim.h"

namespace kerbside {

void CoinItem::Describe(TypeInfo<CoinItem>& type) {
    type.Base<OneDayItem>()
        .Field("nomalRewardShow", &CoinItem::nomalRewardShow)
        .Field("ADRewardShow", &CoinItem::ADRewardShow)
        .Field("hasGotRewardShow", &CoinItem::hasGotRewardShow)
        .Field("sound", &CoinItem::sound)
        .Field("dailybg", &CoinItem::dailybg)
        .Field("normalSprite", &CoinItem::normalSprite)
        .Field("todaySprite", &CoinItem::todaySprite)
        .Field("nomalReward", &CoinItem::nomalReward)
        .Field("ADReward", &CoinItem::ADReward)
        .Field("icon", &CoinItem::icon)
        .Field("dayText", &CoinItem::dayText);
}

void CoinItem::Int() {
    nomalRewardAnim = nomalReward->GetComponent<GetRewardAnim>();
    ADsRewardAnim = ADReward->GetComponent<GetRewardAnim>();
    // Both marks start hidden, and DailyBonusControl::FreshDayState then turns on the one that
    // fits the stored state.
    hasGotRewardShow->SetActive(false);
    ADRewardShow->SetActive(false);
    getRewardsAudio = AddComponent<AudioSource>();
    getRewardsAudio->clip = sound;
}

void CoinItem::GetNomalReward(Callback callBack) {
    // The highlight is set here as well, so the flight starts from a cell marked as today's even
    // if no refresh came before.
    SetTodayChoosed();
    Fly(*nomalRewardAnim, std::move(callBack));
}

void CoinItem::GetADsReward(Callback callBack) {
    Fly(*ADsRewardAnim, std::move(callBack));
}

void CoinItem::SetWatchAds() {
    ADRewardShow->SetActive(true);
}

void CoinItem::SetToHasGet() {
    hasGotRewardShow->SetActive(true);
    // The video's mark goes off with this, so a finished day does not show both marks.
    ADRewardShow->SetActive(false);
}

void CoinItem::SetTodayChoosed() {
    dayText->text = "Today";
    dailybg->GetObject().SetActive(true);
    dailybg->sprite = todaySprite;
}

// This runs at payment and not at the tap, so the sound comes as the coins land, or earlier if the
// panel is disabled during the flight.
void CoinItem::InvokeRewardEvent(bool normal, bool watchAds) {
    OneDayItem::InvokeRewardEvent(normal, watchAds);
    getRewardsAudio->Play();
}

void CoinItem::Fly(GetRewardAnim& flight, Callback onLanding) {
    flight.PlayAnim();
    // The callback waits as long as the flight lasts, and an empty one schedules nothing.
    if (onLanding) tween::DelayedCall(this, flight.animTime, std::move(onLanding));
}

}  // namespace kerbside
