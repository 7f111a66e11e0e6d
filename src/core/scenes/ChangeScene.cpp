/*
 * Lays an image over the screen, raises its opacity to 1, loads the scene at that point and lowers
 * the opacity to 0 again. StartChange makes the object for this from a template, and the name
 * given to it is how a later call notices a change under way. OnFrame drives both halves through
 * isOut, and OnOverlay draws the current state.
 */
#include "core/scenes/ChangeScene.h"

#include "engine/base/Time.h"
#include "engine/content/Scenes.h"
#include "engine/content/Template.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"

namespace kerbside {

void ChangeScene::Describe(TypeInfo<ChangeScene>& type) {
    type.Field("image", &ChangeScene::image)
        .Field("addtime", &ChangeScene::addtime)
        .Field("loadName", &ChangeScene::loadName)
        .Property("nowalpha", &ChangeScene::nowalpha);
}

void ChangeScene::StartChange(const std::string& scenename, float caddtime) {
    if (FindObject("changer")) return;
    const Ref<SceneObject> object = Instantiate(Template("changer"));
    if (!object) return;
    object->SetName("changer");
    // The object has to outlive the old scene, or nothing would uncover the screen in the new one.
    KeepAcrossScenes(object);
    const Ref<ChangeScene> changer = object->GetComponent<ChangeScene>();
    changer->addtime = caddtime;
    changer->loadName = scenename;
}

void ChangeScene::OnStart() {
    lastTime = Time::Real();
}

void ChangeScene::OnFrame() {
    // Capped, or the frame in which the scene loads would use up the whole fade in.
    const double elapsed = Time::Real() - std::exchange(lastTime, Time::Real());
    // With addtime at 2, an uncapped frame of 0.02 seconds moves the opacity by 0.04, so each half
    // takes about half a second.
    const float step = std::min(static_cast<float>(elapsed), Time::longestFrame) * addtime;
    nowalpha = MoveTowards(nowalpha, isOut ? 1 : 0, step);

    if (isOut && nowalpha >= 1) {
        isOut = false;
        *lastSceneName = Scenes::ActiveName();
        tween::KillAll();
        Scenes::Load(loadName);
    } else if (!isOut && nowalpha <= 0) {
        Destroy(GetObject());
    }
}

void ChangeScene::OnOverlay(Overlay& overlay) {
    overlay.AddRect({image}, {{0, 0}, Screen::Size()}, colours::white.WithAlpha(nowalpha));
}

}  // namespace kerbside
