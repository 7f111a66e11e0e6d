/*
 * Notes the target before the change starts, because the loading screen reads it from loadName.
 */
#include "core/scenes/BasicLoading.h"

#include "core/scenes/ChangeScene.h"

namespace kerbside::Basic {

void Loading::LoadScene(const std::string& sceneName, const std::string& loadingScene) {
    *loadName = sceneName;
    ChangeScene::StartChange(loadingScene, 2);
}

}  // namespace kerbside::Basic
