/*
 * Plays the "Help" tween whenever the screen is enabled, and fades back to the title or on to the
 * choice of environment.
 */
#include "frontend/title/HelpCtrl.h"

#include "engine/scene/TypeInfo.h"
#include "frontend/SceneLink.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

void HelpCtrl::Describe(TypeInfo<HelpCtrl>& type) {
    type.Method("OnBack", &HelpCtrl::OnBack).Method("OnNext", &HelpCtrl::OnNext);
}

void HelpCtrl::OnBack() {
    SceneLink::FadeTo("Cover");
}

void HelpCtrl::OnNext() {
    SceneLink::FadeTo("SceneSelect");
}

void HelpCtrl::OnEnable() {
    UITween::ShowTween("Help");
}

}  // namespace kerbside
