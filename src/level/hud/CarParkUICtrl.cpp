/*
 * Writes the level's clock, messages, coins and results into their texts and opens and closes the
 * panels. Showing a panel takes two steps: its object is activated, then a tween is started by its
 * name. The win panel and the free mode's result share the tween "win". The "police" sound goes
 * with the panels: pausing holds it, closing the pause resumes it, and failing or winning stops
 * it.
 */
#include "level/hud/CarParkUICtrl.h"

#include "core/ClockText.h"
#include "core/NotificationCenter.h"
#include "core/TimeManager.h"
#include "core/data/Main.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "level/controls/CtrlChoose.h"
#include "level/controls/LightButton.h"
#include "level/rule/CarParkGameRule.h"
#include "ui/rewards/GetRewardAnim.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

namespace {

constexpr int thiefReward = 400;

}  // namespace

void CarParkUICtrl::Describe(TypeInfo<CarParkUICtrl>& type) {
    type.Field("gameRule", &CarParkUICtrl::gameRule)
        .Field("gameTimeText", &CarParkUICtrl::gameTimeText)
        .Field("bestTime", &CarParkUICtrl::bestTime)
        .Field("goodText", &CarParkUICtrl::goodText)
        .Field("infoText", &CarParkUICtrl::infoText)
        .Field("missinfo", &CarParkUICtrl::missinfo)
        .Field("nowMoneyText", &CarParkUICtrl::nowMoneyText)
        .Field("ctrls", &CarParkUICtrl::ctrls)
        .Field("lightButton", &CarParkUICtrl::lightButton)
        .Field("cashReward", &CarParkUICtrl::cashReward)
        .Field("RewardNumber", &CarParkUICtrl::RewardNumber)
        .Field("ThiefCamera", &CarParkUICtrl::ThiefCamera)
        .Field("blackmask", &CarParkUICtrl::blackmask)
        .Field("startBlack", &CarParkUICtrl::startBlack)
        .Field("pause", &CarParkUICtrl::pause)
        .Field("fail", &CarParkUICtrl::fail)
        .Field("win", &CarParkUICtrl::win)
        .Field("starBonue", &CarParkUICtrl::starBonue)
        .Field("timeBonus", &CarParkUICtrl::timeBonus)
        .Field("totalBonus", &CarParkUICtrl::totalBonus)
        .Field("starInfo", &CarParkUICtrl::starInfo)
        .Field("timeInfo", &CarParkUICtrl::timeInfo)
        .Field("result", &CarParkUICtrl::result)
        .Field("FreeModeInfo", &CarParkUICtrl::FreeModeInfo)
        .Field("FreeModeReward", &CarParkUICtrl::FreeModeReward)
        .Field("FreeModeTotal", &CarParkUICtrl::FreeModeTotal)
        .Property("isShowFail", &CarParkUICtrl::isShowFail)
        .Property("aa", &CarParkUICtrl::aa)
        .Method("ShowInfo", &CarParkUICtrl::ShowInfo)
        .Method("FreashGoodData", &CarParkUICtrl::FreashGoodData)
        .Method("FreashCtrl", &CarParkUICtrl::FreashCtrl)
        .Method("FreshMoney", &CarParkUICtrl::FreshMoney)
        .Method("ShowReward", &CarParkUICtrl::ShowReward)
        .Method("OpenPause", &CarParkUICtrl::OpenPause)
        .Method("ClosePause", &CarParkUICtrl::ClosePause)
        .Method("OpenFail", &CarParkUICtrl::OpenFail)
        .Method("OpenWin", &CarParkUICtrl::OpenWin);
}

void CarParkUICtrl::OnStart() {
    single = this;
    ThiefCamera->SetActive(false);
    FreashCtrl();
    // The control set is chosen once above, and again on each "FreashCtrl" notification.
    NotificationCenter::DefaultCenter()->AddObserver(this, "FreashCtrl");
    DestroyAfter(blackmask, 0.5f);
}

void CarParkUICtrl::OnFrame() {
    gameTimeText->text = GetTimeString(gameRule->time);
}

std::string CarParkUICtrl::GetTimeString(float seconds) {
    // The cast drops the fraction, so 75.9 seconds count as 75 and read "01:15".
    return ClockText(static_cast<int>(seconds));
}

void CarParkUICtrl::ShowInfo(const std::string& info) {
    infoText->text = info;
    UITween::ShowTween("ShowInfo");
}

void CarParkUICtrl::FreashGoodData(const std::string& info) {
    goodText->text = info;
    // Levels without goods never come here, and keep the counter hidden.
    UITween::ShowTween("Goods");
}

void CarParkUICtrl::FreashCtrl() {
    // All sets go off first, so that just one is on afterwards, whichever was shown before. A
    // stored scheme with no entry in `ctrls` makes `at` throw, with every set already off.
    for (const Ref<SceneObject>& controls : ctrls) controls->SetActive(false);
    ctrls.at(CtrlChoose::StoredScheme())->SetActive(true);
}

void CarParkUICtrl::FreshMoney(int amount) {
    // The text shows the running total, not the amount: gains of 100 and then 50 read 150. The
    // player's stored money is not touched here.
    aa += amount;
    Log::Info("aa{}", aa);
    nowMoneyText->text = ToText(aa);
}

void CarParkUICtrl::ShowReward() {
    cashReward->PlayAnim();
    // Paid straight into the user data; the visit's counter in `aa` does not change here.
    Main::Sington()->GetUserData()->money += thiefReward;
}

void CarParkUICtrl::OpenPause() {
    PerRun<Audio>().Pause("police");
    // A pause closed a moment ago still has its delayed switch-off waiting. Left alive, it would
    // hide the panel that is being opened now.
    tween::KillById("ClosePause");
    pause->SetActive(true);
    UITween::ShowTween("Pause");
}

void CarParkUICtrl::ClosePause() {
    PerRun<Audio>().Resume("police");
    // Reads the stored scheme again, so a choice made while the panel was open shows at once.
    FreashCtrl();
    UITween::HideTween("Pause");
    // The panel stays active for the delay, which leaves the hiding tween time to play. The id is
    // what lets OpenPause cancel this call.
    tween::DelayedCall(this, 1, [this] { pause->SetActive(false); }).Id("ClosePause");
}

void CarParkUICtrl::OpenFail() {
    PerRun<Audio>().Stop("police");
    // The exchange sets the flag and hands back its old value, so the first call opens the panel
    // and later ones only stop the sound.
    if (std::exchange(isShowFail, true)) return;
    fail->SetActive(true);
    UITween::ShowTween("Fail");
    TimeManager::SetScale(1);
}

void CarParkUICtrl::OpenWin() {
    PerRun<Audio>().Stop("police");
    win->SetActive(true);
    UITween::ShowTween("win");
}

// Only fills in the texts, and OpenWin shows the panel. The total is worked out here: bonuses of
// 300 and 150 give 450.
void CarParkUICtrl::SetWinInfo(int starB, int timeB, const std::string& starsinfoB,
                               const std::string& timeinfoB) {
    starBonue->text = ToText(starB);
    timeBonus->text = ToText(timeB);
    totalBonus->text = ToText(starB + timeB);
    starInfo->text = starsinfoB;
    timeInfo->text = timeinfoB;
}

void CarParkUICtrl::ShowResult(const std::string& info, const std::string& rewardInfo,
                               const std::string& total) {
    UITween::SetTweenHide("win");
    // Runs whether or not the pause panel is open, with all that ClosePause does to the sound and
    // the controls.
    ClosePause();
    FreeModeInfo->text = info;
    FreeModeReward->text = rewardInfo;
    FreeModeTotal->text = total;
    result->SetActive(true);
    UITween::ShowTween("win");
}

}  // namespace kerbside
