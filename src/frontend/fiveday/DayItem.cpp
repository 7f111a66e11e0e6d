/*
 * Shows one day's cell in its states: to come, given, and given today. OnCreate prepares the
 * sound, the optional tween and the amount. An earlier day goes straight to SetToHasGet, while
 * today's goes through ShowAnimate and, a second later, PlayGetCoins.
 */
#include "frontend/fiveday/DayItem.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

void DayItem::Describe(TypeInfo<DayItem>& type) {
    type.Field("day", &DayItem::day)
        .Field("image", &DayItem::image)
        .Field("money", &DayItem::money)
        .Field("hasImage", &DayItem::hasImage)
        .Field("coins", &DayItem::coins)
        .Field("hideMoney", &DayItem::hideMoney)
        .Field("sound", &DayItem::sound)
        .Method("PlayGetCoins", &DayItem::PlayGetCoins);
}

void DayItem::OnCreate() {
    getCoinsAudio = AddComponent<AudioSource>();
    getCoinsAudio->clip = sound;
    showAnimator = GetComponent<UITween>();
    // Clears whatever text was authored, so that with `hideMoney` set the label stays blank until
    // the coins are given.
    money->text.clear();
    if (!hideMoney) ShowAmount();
}

void DayItem::ShowAmount() {
    money->text = "+" + ToText(coins);
}

void DayItem::SetToHasGet() {
    money->text.clear();
    image->GetObject().SetActive(false);
    hasImage->GetObject().SetActive(true);
}

void DayItem::ShowAnimate() {
    day->text = "TODAY";
    day->colour = colours::white;
    CallAfter("PlayGetCoins", 1);
}

void DayItem::PlayGetCoins() {
    SetToHasGet();
    // Has to follow SetToHasGet, which clears the label. Today's cell thus shows its amount even
    // if it was hidden, while earlier days stay blank.
    ShowAmount();
    if (showAnimator) UITween::ShowTween("GetCoins", {showAnimator}, false);
    PlaySound();
}

void DayItem::PlaySound() {
    getCoinsAudio->Play();
}

}  // namespace kerbside
