/*
 * Runs a card by hand: PlayFrame routes pointer input, advances `age`, closes the card when it is
 * due and calls the frame methods of its components. Pose derives the entrance and the countdown
 * from `age`, so Open only resets that and poses once before the card becomes visible. Open sets
 * `showing` and disabling the object clears it, which tells waiting code that the card has closed.
 */
#include "engine/ads/AdCard.h"

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace kerbside {
namespace {

constexpr float entranceTime = 0.18f;
constexpr float entranceScale = 0.85f;

}  // namespace

void AdCard::Describe(TypeInfo<AdCard>& type) {
    type.Field("duration", &AdCard::duration)
        .Field("group", &AdCard::group)
        .Field("panel", &AdCard::panel)
        .Field("tip", &AdCard::tip)
        .Field("picture", &AdCard::picture)
        .Field("secondsLeft", &AdCard::secondsLeft)
        .Field("progressBar", &AdCard::progressBar)
        .Field("traveller", &AdCard::traveller)
        .Method("Close", &AdCard::Close);
}

void AdCard::Open(const std::string& words, Asset<Sprite> scenery) {
    age = 0;
    tip->text = words;
    picture->sprite = std::move(scenery);
    Pose();
    GetObject().SetActive(true);
    showing = this;
}

void AdCard::Close() {
    GetObject().SetActive(false);
}

void AdCard::PlayFrame() {
    PerRun<PointerRouter>().Update();
    // Time that passed with the window frozen was not spent watching.
    if (IsRunning()) age += std::min(Time::UnscaledDelta(), Time::longestFrame);
    if (Input::BackPressed() || WasWatchedToTheEnd()) Close();

    Pose();
    for (const Ref<Component>& part : GetComponentsInChildren<Component>()) {
        // Checked for each part in turn, since an earlier part, or Close above, may have stopped
        // it.
        if (!part || !part->IsRunning()) continue;
        World::Protect(part, [&] {
            part->OnFrame();
            part->OnLateFrame();
        });
    }
}

void AdCard::Pose() {
    // Falls from 1 to 0 during the entrance. Halfway, at 0.09, alpha is 0.5 and the scale is 1 -
    // 0.15 * 0.25 = 0.9625.
    const float toCome = 1 - std::min(age / entranceTime, 1.f);
    group->alpha = 1 - toCome;
    panel->SetLocalScale(Vec3(1 - (1 - entranceScale) * toCome * toCome));
    if (duration <= 0) return;

    const float progress = std::min(age / duration, 1.f);
    // Rounds up and stops at 1: with a duration of 5, an age of 3.2 shows 2.
    secondsLeft->text = ToText(std::max(static_cast<int>(std::ceil(duration - age)), 1));
    progressBar->fillAmount = progress;
    const Vec2 anchor{progress, 1};
    traveller->SetAnchors(anchor, anchor);
}

}  // namespace kerbside
