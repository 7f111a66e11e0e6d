/*
 * Shows or hides a panel through its tweens if it has any, and otherwise by setting its scale to 1
 * or 0.
 */
#include "frontend/levels/LevelAndScenePanelControl.h"

#include "engine/scene/Transform.h"
#include "engine/scene/TypeInfo.h"
#include "ui/panels/UITween.h"

namespace kerbside {

void LevelAndScenePanelControl::Describe(TypeInfo<LevelAndScenePanelControl>& type) {
    type.Field("uitween", &LevelAndScenePanelControl::uitween)
        .Property("isShow", &LevelAndScenePanelControl::isShow)
        .Method("Show", &LevelAndScenePanelControl::Show)
        .Method("Hide", &LevelAndScenePanelControl::Hide);
}

void LevelAndScenePanelControl::OnCreate() {
    // The panel created last is the one that instance() returns.
    _instance = this;
    isShow = false;
}

void LevelAndScenePanelControl::Play(bool show) {
    isShow = show;
    if (uitween.empty()) GetTransform().SetLocalScale(Vec3(show ? 1 : 0));
    for (const auto& tween : uitween) {
        // A Show right after a Hide must not compete with the earlier run.
        tween->Cancel();
        show ? tween->Show() : tween->Hide();
    }
}

}  // namespace kerbside
