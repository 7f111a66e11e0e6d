#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Keeps track of the levels completed, so that the player is asked for a rating at a good moment.
/// It lasts for the whole run.
class RatemeLevelHandler : public Component {
public:
    using Callback = std::function<void()>;
    using Ids = std::vector<std::string>;

    static constexpr const char* nowShowRatemeCountPrefsKey = "Rateme_nowShowRateme";
    static constexpr const char* preLevelPrefsKey = "Rateme_preLevel";
    static constexpr const char* nowLevelPrefsKey = "Rateme_nowLevel";

    int showRatemeLevelInterval = 3;  ///< New levels between two prompts.
    bool countLevelOnlyCurrentPlay = false;
    int showRatemeCountLimit = 2;
    bool countLimitOnlyCurrentPlay = true;
    bool hasTwoLevel = true;  ///< Asks first whether the player enjoys the game.
    /// Otherwise the prompt waits for the next scene.
    bool onlyShowDiaglogAfterGameCompleteMenu = true;

    static void Describe(TypeInfo<RatemeLevelHandler>& type);

    static Ref<RatemeLevelHandler> GetInstance();
    static Ref<RatemeLevelHandler> Instance() { return GetInstance(); }
    /// Never creates one.
    static Ref<RatemeLevelHandler> UnSafeInstance() { return instance; }

    static std::string List2String(const Ids& list);
    static Ids String2Array(const std::string& text);
    static void String2List(Ids& list, const std::string& text);
    static int PlayedLevelCount();

    /// `callBack` runs once: at once, or when the prompt has been answered.
    void CompleteLevel(const std::string& levelId, Callback callBack);
    void CompleteLevelWithoutDialog(const std::string& levelId);
    void ShowRatemeDialogWithCheck();
    /// Whether it is due or not.
    void ShowRatemeDialog();
    void OnRatemeDialogClose();
    /// Closes the message box and lets the game go on.
    void EndDialog();

    void OnShowRateMe();
    void UpdatePreLevel();
    void AddShowRateMe();
    void ResetPlayerPrefs();

    void OnCreate() override;
    void OnSceneLoaded(const std::string&) override;

private:
    void CheckDue();

    static inline Ref<RatemeLevelHandler> instance;

    Ids preLevelIds;  ///< As at the last prompt.
    Ids nowLevelIds;
    bool canShowDialgoNow = false;
    bool sceneChangeFlagWhileDelay = false;  ///< Since the last level was completed.
    Callback onCloseCallBack;
};

}  // namespace kerbside
