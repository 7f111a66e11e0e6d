#pragma once

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class AudioClip;
class AudioSource;
class Image;
class Text;
class UITween;

/// One day of the five-day window. A tween named "GetCoins" on its object plays when it is given.
class DayItem : public Component {
public:
    Ref<Text> day;
    Ref<Image> image;  ///< Shown until the day is given.
    Ref<Text> money;
    Ref<Image> hasImage;  ///< Shown from then on.
    int coins = 0;
    bool hideMoney = false;  ///< Keeps the amount a surprise.
    Asset<AudioClip> sound;

    static void Describe(TypeInfo<DayItem>& type);

    void SetToHasGet();
    /// A day to come looks as it was authored.
    void SetToNoGet() {}
    /// Marks it as today's, and shows its coins a second later.
    void ShowAnimate();
    void PlayGetCoins();
    void PlaySound();

    void OnCreate() override;

private:
    void ShowAmount();

    Ref<UITween> showAnimator;
    Ref<AudioSource> getCoinsAudio;
};

}  // namespace kerbside
