/*
 * Runs a loading screen that keeps its target waiting until FollowLoad lets it in and sets the bar
 * to full. LoadScene notes the target and starts the change to the loading scene. There, OnStart
 * chooses between the normal tips and those for free mode, then leaves the start of the load to
 * the base class.
 */
#include "core/scenes/Loading.h"

#include "core/scenes/ChangeScene.h"
#include "engine/base/Random.h"
#include "engine/content/SceneLoad.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Text.h"
#include "frontend/ModeInfo.h"

namespace kerbside {
namespace {

constexpr float secondsPerTip = 4;
constexpr int rotatingTips = 3;

}  // namespace

void Loading::Describe(TypeInfo<Loading>& type) {
    type.Base<LoadingScreen>()
        .Field("NormalTips", &Loading::NormalTips)
        .Field("freeTips", &Loading::freeTips)
        .Field("freeTipsList", &Loading::freeTipsList)
        .Method("ChangeText", &Loading::ChangeText);
}

void Loading::LoadScene(const std::string& sceneName, const std::string& loadingScene) {
    *loadName = sceneName;
    ChangeScene::StartChange(loadingScene, 2);
}

bool Loading::IsFreeModeRoute() {
    return *loadName == "ingameDay" && ModeInfo::GetSington()->IsInFreeMode();
}

void Loading::OnStart() {
    const bool freeMode = IsFreeModeRoute();
    NormalTips->SetActive(!freeMode);
    freeTips->GetObject().SetActive(freeMode);
    if (freeMode && !freeTipsList.empty()) {
        freeTips->text = freeTipsList.back();
        CallRepeating("ChangeText", secondsPerTip, secondsPerTip);
    }
    LoadingScreen::OnStart();
}

void Loading::ChangeText() {
    // Keeps the index within a list of fewer than three tips.
    const int count = std::min(rotatingTips, static_cast<int>(freeTipsList.size()));
    if (count > 0) freeTips->text = freeTipsList[Random::Range(0, count)];
}

void Loading::FollowLoad() {
    // On the normal route, progress is the whole per cent measured in an earlier frame: 0.875
    // gives 87, which is not enough, while 0.885 gives 88 and lets the scene in one frame later.
    if (IsFreeModeRoute() ? async->Progress() >= 0.89f : progress > 87) {
        value = 1;
        async->AllowActivation(true);
    } else {
        LoadingScreen::FollowLoad();
    }
}

}  // namespace kerbside
