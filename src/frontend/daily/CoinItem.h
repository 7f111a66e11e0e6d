#pragma once

#include "engine/base/Resources.h"
#include "frontend/daily/OneDayItem.h"

namespace kerbside {

class AudioClip;
class AudioSource;
class GetRewardAnim;
class Image;
class Sprite;
class Text;

/// A day whose rewards are coins, which fly to the counter.
class CoinItem : public OneDayItem {
public:
    Ref<SceneObject> nomalRewardShow;
    Ref<SceneObject> ADRewardShow;      ///< Marks that the video's reward is still open.
    Ref<SceneObject> hasGotRewardShow;  ///< Marks a day that has been taken.
    Asset<AudioClip> sound;
    Ref<Image> dailybg;  ///< Today's highlight.
    Asset<Sprite> normalSprite;
    Asset<Sprite> todaySprite;
    // The two amounts; each one's object also carries a GetRewardAnim.
    Ref<Text> nomalReward;
    Ref<Text> ADReward;
    Ref<Image> icon;
    Ref<Text> dayText;

    static void Describe(TypeInfo<CoinItem>& type);

    void Int() override;
    void GetNomalReward(Callback callBack) override;
    void GetADsReward(Callback callBack) override;
    void SetWatchAds() override;
    void SetToHasGet() override;
    void SetTodayChoosed() override;
    void InvokeRewardEvent(bool normal, bool watchAds) override;

    void OnCreate() override { Int(); }

private:
    void Fly(GetRewardAnim& flight, Callback onLanding);

    Ref<AudioSource> getRewardsAudio;
    Ref<GetRewardAnim> nomalRewardAnim;
    Ref<GetRewardAnim> ADsRewardAnim;
};

}  // namespace kerbside
