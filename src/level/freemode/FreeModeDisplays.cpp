/*
 * Sets what the screens show about free mode, mostly by switching scene objects on and off. The
 * mode comes from ModeInfo, the record of a first visit from the preferences, and the prize
 * figures from the current game rule. Most of this is decided once at the start of a component,
 * while the prize text is worked out whenever it is enabled.
 */
#include "level/freemode/FreeModeDisplays.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/ModeInfo.h"
#include "level/rule/CarParkGameRule.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

namespace {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(active);
}

}  // namespace

void FreeModeUI::Describe(TypeInfo<FreeModeUI>& type) {
    type.Field("freeModeUI", &FreeModeUI::freeModeUI)
        .Field("nomalModeUI", &FreeModeUI::nomalModeUI)
        .Method("SetModeUI", &FreeModeUI::SetModeUI);
}

void FreeModeUI::OnStart() {
    // The mode is read once here; a later change shows only after another call to SetModeUI.
    const bool isFreeMode = ModeInfo::GetSington()->IsInFreeMode();
    SetModeUI(isFreeMode);
    Log::Info("aaaaaa{}", ToText(isFreeMode));
}

void FreeModeUI::SetModeUI(bool isFreeMode) {
    // The two lists get opposite states, so an object that is in both ends up as the second call
    // leaves it.
    SetAllActive(freeModeUI, isFreeMode);
    SetAllActive(nomalModeUI, !isFreeMode);
}

void FreeModeLockInfo::Describe(TypeInfo<FreeModeLockInfo>& type) {
    type.Field("freeModeObj", &FreeModeLockInfo::freeModeObj)
        .Field("tip", &FreeModeLockInfo::tip)
        .Field("aa", &FreeModeLockInfo::aa);
}

void FreeModeLockInfo::OnStart() {
    // Comes before the early return, so the lock marks are hidden in either case.
    SetAllActive(freeModeObj, false);
    // After a visit this hides the whole object that carries the component, not just the tip.
    if (Preferences::GetInt("FirstFree") == 1) return GetObject().SetActive(false);
    if (tip) tip->SetActive(true);
    // Reached only before the first visit. Unlike the tip, the image must be assigned.
    aa->GetObject().SetActive(false);
}

void FreeModePopPanel::Describe(TypeInfo<FreeModePopPanel>& type) {
    type.Base<SDKComponent>()
        .Field("LockFreemodeImage", &FreeModePopPanel::LockFreemodeImage)
        .Field("nomalFreemodeImage", &FreeModePopPanel::nomalFreemodeImage)
        .Method("CheckFreeModeIsUnlock", &FreeModePopPanel::CheckFreeModeIsUnlock)
        .Method("HideFreePanel", &FreeModePopPanel::HideFreePanel);
}

void FreeModePopPanel::OnCreate() {
    ModeInfo::GetSington()->GameStartSet();
}

void FreeModePopPanel::CheckFreeModeIsUnlock() {
    // No condition is tested: the normal image is shown and the locked one hidden on each call.
    nomalFreemodeImage->SetActive(true);
    LockFreemodeImage->SetActive(false);
}

void FreeModePopPanel::HideFreePanel() {
    UITween::HideTween("FreeModePanel");
}

void FinishPrizeText::OnEnable() {
    // The rule must exist before this text is enabled, as it is dereferenced at once.
    const CarParkGameRule& rule = *CarParkGameRule::single;
    // What is left of the total without the part counted by number: a total of 500 with 3 at a
    // rate of 100 shows 200.
    GetComponent<Text>()->text =
        ToText(rule.freeModeCashReward_Total - rule.m_n_number * rule.freeModeReardRate);
}

}  // namespace kerbside
