#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class CanvasGroup;
class CarParkGameRule;
class GetRewardAnim;
class LightButton;
class Text;

/// A level's head-up display and its panels, driven by the level rule.
class CarParkUICtrl : public Component {
public:
    /// The running level's HUD, from its start.
    static inline Ref<CarParkUICtrl> single;

    Ref<CarParkGameRule> gameRule;
    Ref<Text> gameTimeText;
    Ref<Text> bestTime;  ///< The time left at which the next star is lost.
    Ref<Text> goodText;
    Ref<Text> infoText;
    Ref<Text> missinfo;  ///< Tells of a thief's escape.
    Ref<Text> nowMoneyText;
    std::vector<Ref<SceneObject>> ctrls;  ///< One control set for each value of "CtrlType".
    Ref<LightButton> lightButton;
    Ref<GetRewardAnim> cashReward;
    int RewardNumber = 1000;
    Ref<SceneObject> ThiefCamera;
    Ref<SceneObject> blackmask;  ///< Hides the level while it is being put together.
    Ref<CanvasGroup> startBlack;

    Ref<SceneObject> pause;
    Ref<SceneObject> fail;

    Ref<SceneObject> win;
    Ref<Text> starBonue;
    Ref<Text> timeBonus;
    Ref<Text> totalBonus;
    Ref<Text> starInfo;
    Ref<Text> timeInfo;

    Ref<SceneObject> result;  ///< Free mode's last panel.
    Ref<Text> FreeModeInfo;
    Ref<Text> FreeModeReward;
    Ref<Text> FreeModeTotal;

    static void Describe(TypeInfo<CarParkUICtrl>& type);

    void OnStart() override;
    void OnFrame() override;

    /// Whole minutes and seconds, as in "01:15".
    static std::string GetTimeString(float seconds);

    void ShowInfo(const std::string& info);
    void FreashGoodData(const std::string& info);
    /// Shows the control set that the player has chosen.
    void FreashCtrl();
    /// Adds to the coins shown as gained in this visit.
    void FreshMoney(int amount);
    /// Pays for a thief who has been rammed.
    void ShowReward();

    void OpenPause();
    void ClosePause();
    void OpenFail();
    void OpenWin();
    void SetWinInfo(int starB, int timeB, const std::string& starsinfoB,
                    const std::string& timeinfoB);
    void ShowResult(const std::string& info, const std::string& rewardInfo,
                    const std::string& total);

private:
    bool isShowFail = false;
    int aa = 0;  ///< Coins gained in this visit.
};

}  // namespace kerbside
