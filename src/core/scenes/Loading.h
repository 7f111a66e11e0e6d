#pragma once

#include <vector>

#include "core/scenes/LoadingScreen.h"
#include "engine/base/PerRun.h"

namespace kerbside {

class Text;

/// The game's loading screen, which has tips of its own for the way into free mode.
class Loading : public LoadingScreen {
public:
    static inline RunLocal<std::string> loadName;  ///< The scene to load.

    Ref<SceneObject> NormalTips;
    Ref<Text> freeTips;
    std::vector<std::string> freeTipsList;  ///< The last comes first; the first three follow.

    static void Describe(TypeInfo<Loading>& type);

    /// Fades to `loadingScene`, which then loads `sceneName`.
    static void LoadScene(const std::string& sceneName, const std::string& loadingScene);

    void ChangeText();

    void OnStart() override;

private:
    std::string& Target() const override { return *loadName; }
    bool HoldsActivation() const override { return true; }
    void FollowLoad() override;
    static bool IsFreeModeRoute();
};

}  // namespace kerbside
