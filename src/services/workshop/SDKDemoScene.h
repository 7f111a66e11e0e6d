#pragma once

#include <string>

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"

namespace kerbside {

class InputField;
class Text;

/// Tries the services by hand: scene changes, interstitials, the rating prompt and analytics.
class SDKDemoScene : public Component {
public:
    Ref<Transform> dot;  ///< Makes for the last press, which shows whether game time runs.
    float speed = 30;    ///< Pixels a second.
    std::string coverSceneName;
    std::string gameScenName;  ///< A scene whose name holds this opens with an interstitial.
    Ref<InputField> levelInputField;
    Ref<InputField> levelIndexInputField;
    Ref<Text> timeScaleText;

    static inline RunLocal<int> count;

    static void Describe(TypeInfo<SDKDemoScene>& type);

    void ShowAd();
    void LevelIndexChange();

    void LoadCoverScene() { LoadLevel(coverSceneName); }
    void LoadGameScene() { LoadLevel(gameScenName); }
    void LoadLevel(const std::string& sceneName);
    void Reload();

    void TriggerComplete();
    void ShowWinmenuButton();
    void ShowRateme();
    void ResetShowRateme();

    void SetTimeScaleFreeze();
    void SetTimeScaleNormal();
    void QuitGame();
    /// Without a name, the one that was typed.
    void TestAnalytics(const std::string& eventString = {});
    void DeleteAllPlayerPrefs();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Vec3 targetPosition;
};

}  // namespace kerbside
