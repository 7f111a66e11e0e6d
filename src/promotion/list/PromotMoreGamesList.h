#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "promotion/protocol/PromotTypes.h"

namespace kerbside {

class Text;
class TimeFreezer;

/// The full-screen page of the makers' other games. Asked to show, it may wait for them until its
/// time-out, and it reports once: success when the player has closed it, or failure.
class PromotMoreGamesList : public Component {
public:
    using Callback = std::function<void()>;

    /// The first games must have these resources.
    struct ResourceReadyConfig {
        int gameCount = 0;
        PromotResourceTypes resourceTypes;

        static void Describe(TypeInfo<ResourceReadyConfig>& type);
    };

    Ref<SceneObject> rootItem;          ///< All that is seen.
    std::vector<Ref<Text>> gameTitles;  ///< They get this game's name.
    Ref<TimeFreezer> timeFreezer;
    bool destroyToClose = true;
    float hideItemDelay = 0.5f;    ///< Real seconds.
    float defaultMaxTimeout = 10;  ///< Real seconds.
    bool requireResourceReady = false;
    std::vector<ResourceReadyConfig> landscapeResourceReadyConfig;
    std::vector<ResourceReadyConfig> portraitResourceReadyConfig;

    static void Describe(TypeInfo<PromotMoreGamesList>& type);

    /// Made from the template whenever there is none.
    static Ref<PromotMoreGamesList> Instance();
    static std::string GetTargetName() { return "PromotMoreGamesList"; }

    /// Looks again if it was not ready, except in the first seconds of a run.
    bool readyToShow();
    bool InShowingPromotMoregameList() const;

    /// Hides the list, and starts the time for which a request may wait.
    void InitWithCheckTimeout() { InitWithCheckTimeout(defaultMaxTimeout); }
    void InitWithCheckTimeout(float maxTimeoutDuratio);

    /// Replaces the callbacks of an earlier request. Unless forced, a list that is not ready waits
    /// for as long as the time-out runs, even when no games can come; once it has run out, the
    /// failure is reported inside the call.
    void ShowAndCheck(Callback showSuccessCallback, Callback showFailCallback, bool forceTimeOut);
    void ShowAndCheckAfterTimeout(Callback showSuccessCallback, Callback showFailCallback);
    void ShowAndCheckRightNow(Callback showSuccessCallback, Callback showFailCallback);
    void DisplayGameList();
    void CloseGameList();

    bool CheckGameListReadyToShow();
    bool CheckGameResouceReadyCondition() const;
    /// Runs the wait at the start of a run down by one frame; true while it lasts.
    static bool CheckWaitTime();

    void OnStart() override;
    void OnFrame() override;

private:
    static void RenameInstance();
    void WaitUnseen();
    void Hide();

    static inline Ref<PromotMoreGamesList> _instance;
    /// Once ready, it stays so for as long as the manager has games.
    static inline RunLocal<bool> cachePreReadyToShow;

    bool _readyToShow = false;
    bool waitForOtherAction = true;  ///< Nobody has asked for the list.
    bool inCheckShowTimeoutCondition = true;
    double startCheckTime = 0;
    float currentMaxTimeout = 0;
    Callback _showSuccessCallback;
    Callback _showFailCallback;
    Tween hiding;
};

}  // namespace kerbside
