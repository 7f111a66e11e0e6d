/*
 * Runs a fade as one task: darken, load a scene or send a message, wait, brighten, destroy the
 * object. The public calls get a running fade from Begin and then fill in what it does in the
 * dark. While single refers to a fade, Begin returns none and the request has no effect.
 */
#include "core/scenes/FadeEffect.h"

#include "engine/base/Time.h"
#include "engine/content/Scenes.h"
#include "engine/content/Template.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"

namespace kerbside {

void FadeEffect::Describe(TypeInfo<FadeEffect>& type) {
    type.Field("fader", &FadeEffect::fader);
}

void FadeEffect::DoFade(float ftime, Ref<SceneObject> messobj, const std::string& messfun,
                        float keeptime) {
    if (const Ref<FadeEffect> fade = Begin(ftime, keeptime)) {
        fade->mobj = messobj;
        fade->mfun = messfun;
    }
}

void FadeEffect::DoChangeScene(const std::string& sceneName, float ftime, float keeptime) {
    if (const Ref<FadeEffect> fade = Begin(ftime, keeptime)) {
        KeepAcrossScenes(fade);
        // The name must be copied before LastSceneName changes: BackLastScene passes that very
        // string by reference, and the other order would reload the current scene.
        fade->SceneName = sceneName;
        *LastSceneName = Scenes::ActiveName();
    }
}

void FadeEffect::BackLastScene(float ftime, float keeptime) {
    DoChangeScene(*LastSceneName, ftime, keeptime);
}

Ref<FadeEffect> FadeEffect::Begin(float ftime, float keeptime) {
    if (single) return nullptr;
    const Ref<SceneObject> canvas = Instantiate(Template("FadeCanvas"));
    if (!canvas) return nullptr;
    single = canvas->GetComponent<FadeEffect>();
    single->ftime = ftime;
    single->keeptime = keeptime;
    // A task, because a scene change kills all tweens and would leave the screen black for good.
    single->StartTask(single->Fade());
    // Fade waits for a frame before it gets dark, so the caller still has time to set the scene or
    // the message.
    return single;
}

Task FadeEffect::Fade() {
    fader->colour = colours::clear;
    co_await FadeTo(1);
    if (!SceneName.empty()) Scenes::Load(SceneName);
    if (mobj) mobj->SendMessage(mfun, {}, Receiver::Required);
    co_await RealSeconds(keeptime);
    co_await FadeTo(0);
    Destroy(GetObject());
}

Task FadeEffect::FadeTo(float alpha) {
    while (fader->colour.a != alpha) {
        co_await NextFrame();
        // With ftime at 0.5, a frame of 0.1 seconds gives a step of 0.2; without a duration, one
        // step does it all.
        const float step = ftime > 0 ? Time::UnscaledDelta() / ftime : 1;
        // Clamping makes the opacity land exactly on 0 or 1, which the loop's exact comparison
        // relies on.
        fader->colour.a = Clamp01(fader->colour.a + (alpha > 0 ? step : -step));
    }
}

}  // namespace kerbside
