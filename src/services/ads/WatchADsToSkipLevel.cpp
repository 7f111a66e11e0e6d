/*
 * Ties a rewarded video to the level progress: OnStart gives the button the reward to grant, and
 * SuccessSkipLevel moves the player on and loads a scene.
 */
#include "services/ads/WatchADsToSkipLevel.h"

#include "core/TimeManager.h"
#include "core/data/Main.h"
#include "core/scenes/Loading.h"
#include "engine/content/Scenes.h"
#include "engine/scene/TypeInfo.h"
#include "services/ads/RewardWatchAdButton.h"

namespace kerbside {

void WatchADsToSkipLevel::Describe(TypeInfo<WatchADsToSkipLevel>& type) {
    type.Field("watchADToSkipLevel", &WatchADsToSkipLevel::watchADToSkipLevel)
        .Method("SuccessSkipLevel", &WatchADsToSkipLevel::SuccessSkipLevel)
        .Method("FreshState", &WatchADsToSkipLevel::FreshState);
}

void WatchADsToSkipLevel::OnStart() {
    if (watchADToSkipLevel) watchADToSkipLevel->Offer(*this, [this] { SuccessSkipLevel(); });
}

void WatchADsToSkipLevel::FreshState() {
    GetObject().SetActive(Main::Sington()->CanShowSkipLevelButton());
}

void WatchADsToSkipLevel::SuccessSkipLevel() {
    const Ref<Main> main = Main::Sington();
    // The last level has none after it, so the progress stays as it is and "Cover" is loaded.
    if (main->IsLastLevel()) return Loading::LoadScene("Cover", "Loading");

    main->SetNextLevelUnlock();
    // The active scene is loaded again below, now with nowlevel one higher, for example 5 after 4.
    main->GetUserData()->nowlevel += 1;
    // A scale changed during play must not carry over into the reloaded scene.
    TimeManager::SetScale(1);
    Loading::LoadScene(Scenes::ActiveName(), "Loading");
}

}  // namespace kerbside
