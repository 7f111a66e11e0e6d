/*
 * Fills a loading bar and brings in the target scene. With isAsync, a delayed StartLoadScene
 * starts the task that sets async, and from then on FollowLoad provides the value. Otherwise
 * OnFrame counts keepTime down and ends with a fade to the target.
 */
#include "core/scenes/LoadingScreen.h"

#include "core/TimeManager.h"
#include "core/scenes/FadeEffect.h"
#include "engine/base/Time.h"
#include "engine/content/Scenes.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"

namespace kerbside {

void LoadingScreen::Describe(TypeInfo<LoadingScreen>& type) {
    type.Property("loadName", &LoadingScreen::Target, &LoadingScreen::SetTarget)
        .Field("isAsync", &LoadingScreen::isAsync)
        .Field("keepTime", &LoadingScreen::keepTime)
        .Field("loading", &LoadingScreen::loading)
        .Property("value", &LoadingScreen::value)
        .Property("HasStart", &LoadingScreen::HasStart)
        .Method("StartLoadScene", &LoadingScreen::StartLoadScene);
}

void LoadingScreen::OnStart() {
    // A time scale left by the old scene would slow or stop the countdown, which runs on scaled
    // time.
    TimeManager::SetScale(1);
    totleTime = keepTime;
    if (isAsync) CallAfter("StartLoadScene", 1);
}

void LoadingScreen::StartLoadScene() {
    // Further calls do nothing, so there is one load per screen.
    if (!std::exchange(isStart, true)) StartTask(loadScene());
}

Task LoadingScreen::loadScene() {
    async = Scenes::LoadAsync(Target());
    async->AllowActivation(!HoldsActivation());
    co_await async->Finished();
}

void LoadingScreen::OnFrame() {
    if (async) {
        FollowLoad();
    } else if (!isAsync) {
        CountDown();
    }
    if (loading) loading->fillAmount = value;
}

void LoadingScreen::FollowLoad() {
    value = async->Progress();
    progress = static_cast<int>(value * 100);
}

void LoadingScreen::CountDown() {
    if (keepTime > 0) {
        keepTime -= Time::Delta();
        // With 4 seconds in total and 3 left, the bar stands at 0.25.
        value = InverseLerp(totleTime, 0, keepTime);
    } else {
        // This is reached again every frame until the scene changes; FadeEffect drops the requests
        // made while a fade is under way.
        FadeEffect::DoChangeScene(Target(), 0.5f, 0.2f);
    }
}

}  // namespace kerbside
