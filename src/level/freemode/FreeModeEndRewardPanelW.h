#pragma once

#include <functional>
#include <vector>

#include "ui/panels/Widget.h"

namespace kerbside {

class GetRewardAnim;
class OwedCoins;
class Text;
class UiAnimation;

/// Celebrates the finish of free mode, pays its prize and closes itself.
class FreeModeEndRewardPanelW : public Zolvi::Widget::Widget {
public:
    std::vector<Ref<GetRewardAnim>> anims;  ///< The panel closes when the first has flown.
    int coinNumber = 400000;
    Ref<UiAnimation> uiAnimation;
    std::vector<Ref<SceneObject>> particl;  ///< The first is hidden as the coins fly.
    std::vector<Ref<Text>> prizeTexts;      ///< They show `coinNumber`.

    static void Describe(TypeInfo<FreeModeEndRewardPanelW>& type);

    /// `callBack` runs as the panel closes, and may be empty.
    void PlayAnim(std::function<void()> callBack);
    void Test() { PlayAnim({}); }
    /// Adds the prize to the player's coins and to the visit's total, the first time only.
    void GetReward();

private:
    Task Celebrate(std::function<void()> callBack);
    void PromisePrize();

    Ref<OwedCoins> prize;
    bool rewarded = false;
};

}  // namespace kerbside
