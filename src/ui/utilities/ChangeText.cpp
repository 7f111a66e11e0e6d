/*
 * Shows the next text, fades it in and schedules itself again after changetime.
 */
#include "ui/utilities/ChangeText.h"

#include "engine/base/Random.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace kerbside {

void ChangeText::Describe(TypeInfo<ChangeText>& type) {
    type.Field("strs", &ChangeText::strs)
        .Field("changetime", &ChangeText::changetime)
        .Field("nowIndex", &ChangeText::nowIndex)
        .Method("Change", &ChangeText::Change)
        .Method("NextText", &ChangeText::NextText);
}

void ChangeText::OnStart() {
    // Change steps on before it shows anything, so the first text is the one after this index.
    nowIndex = Random::Range(0, static_cast<int>(strs.size()));
    Change();
}

void ChangeText::Change() {
    // An empty list ends the cycle, as no further call is scheduled.
    if (strs.empty()) return;
    NextText();
    CallAfter("Change", changetime);
    const Ref<Text> text = GetComponent<Text>();
    text->colour.a = 0;
    tween::Fade(text, 1, 0.5f);
}

void ChangeText::NextText() {
    if (strs.empty()) return;
    // With three texts, index 2 becomes 3 and wraps to 0.
    nowIndex = WrapIndex(nowIndex + 1, static_cast<int>(strs.size()));
    GetComponent<Text>()->text = strs[nowIndex];
}

}  // namespace kerbside
