/*
 * Counts a text from its old number to a new one in a task. FreashCoins records the target in
 * money and starts the count, and FreshFlag blocks further calls until the callback or FinishCount
 * sets it again.
 */
#include "ui/rewards/NumberShowWithAnim.h"

#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Text.h"
#include "ui/animation/InterfaceTime.h"

namespace kerbside {

void NumberShowWithAnim::Describe(TypeInfo<NumberShowWithAnim>& type) {
    type.Field("text", &NumberShowWithAnim::text)
        .Method("FreashCoins", &NumberShowWithAnim::FreashCoins)
        .Method("StartUpdate", &NumberShowWithAnim::StartUpdate)
        .Method("StopUpdate", &NumberShowWithAnim::StopUpdate);
}

void NumberShowWithAnim::OnDisable() {
    StopUpdate();
    // A count cut short would never reach its callback, and FreshFlag would stay false and block
    // every later number.
    if (!FreshFlag) FinishCount();
}

void NumberShowWithAnim::StartUpdate() {
    StopUpdate();
    updates = StartTask(DoUpdate());
}

// Waits one frame and ends; a derived class overrides it to do the updating.
Task NumberShowWithAnim::DoUpdate() {
    co_await NextFrame();
}

void NumberShowWithAnim::FreashCoins(int targetNumber) {
    if (!FreshFlag || (!firstEnter && targetNumber == money)) return;
    const int from = std::exchange(money, targetNumber);
    // The exchange stands first so that firstEnter is cleared even when the object is inactive.
    if (std::exchange(firstEnter, false) || !GetObject().IsActiveInHierarchy()) {
        FinishCount();
        return;
    }
    FreshFlag = false;
    count = StartTask(DoAnim(text, from, targetNumber, 1, [this] { FreshFlag = true; }));
    PerRun<Audio>().Play("GetReward");
}

Task NumberShowWithAnim::DoAnim(Ref<Text> numberText, int from, int to, float time,
                                std::function<void()> callback) {
    for (float timer = InterfaceDelta(); timer < time; timer += InterfaceDelta()) {
        // Counting from 100 to 200 over 1 second shows 125 at 0.25; fractions are cut off.
        numberText->text = ToText(static_cast<int>(std::lerp(from, to, timer / time)));
        co_await NextFrame();
    }
    // The loop ends before the ratio reaches 1, so the exact target is written here.
    numberText->text = ToText(to);
    if (callback) callback();
}

void NumberShowWithAnim::FinishCount() {
    count.Stop();
    FreshFlag = true;
    if (text) text->text = ToText(money);
}

}  // namespace kerbside
