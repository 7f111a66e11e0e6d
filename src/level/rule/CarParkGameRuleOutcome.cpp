// How a level is won or lost.
#include <array>

#include <fmt/core.h>

#include "core/TimeManager.h"
#include "core/data/Main.h"
#include "engine/audio/Audio.h"
#include "engine/base/Strings.h"
#include "engine/physics/Body.h"
#include "engine/physics/Car.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "frontend/ModeInfo.h"
#include "level/hud/CarParkUICtrl.h"
#include "level/rule/CarParkGameRule.h"
#include "services/hub/SDKManager.h"
#include "services/rating/RatemeLevelHandler.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

namespace {

// The time scale used after a win or a crash, until a later step sets another.
constexpr float slowMotion = 0.5f;

/// Lands each star whose threshold the time left exceeds, and counts them.
int LandStars(const GDELevelDataData& level, float timeLeft) {
    int count = 0;
    int star = 0;
    // Each threshold is tested separately and must be beaten strictly. With thresholds 10, 20 and
    // 30 and 25 seconds left, stars 1 and 2 land and the count is 2; exactly 20 left would earn
    // only the first.
    for (const float threshold : {level.g1st.Get(), level.g2st.Get(), level.g3st.Get()}) {
        const std::string number = ToText(++star);
        // Hidden before the test, so a star that was not earned stays out of sight.
        UITween::SetTweenHide("Star" + number);
        if (timeLeft <= threshold) continue;
        UITween::ShowTween("Star" + number);
        // Staggers the sounds: star 1 plays after 1 s, star 2 after 1.5 s and star 3 after 2 s.
        PerRun<Audio>().Play("level_star" + number,
                             {.delay = 0.5f + 0.5f * static_cast<float>(star)});
        ++count;
    }
    return count;
}

std::string CountTimesRate(int count, int rate) {
    return fmt::format("x{}    x{}", count, rate);
}

}  // namespace

void CarParkGameRule::ShowAD() {
    SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
}

void CarParkGameRule::MissionComplete() {
    // The first outcome stands: a level already won or failed cannot be completed.
    if (iswin || isFail) return;
    ShowAD();
    iswin = true;
    TimeManager::SetScale(slowMotion);
    PerRun<Audio>().Music().Stop();
    PerRun<Audio>().Play("LevelComplete");
    tween::DelayedCall(this, 2, [this] { ShowWinUI(); });
}

void CarParkGameRule::ShowWinUI() {
    // Lets the panel through once per set flag, which keeps the reward below from being paid
    // twice.
    if (!std::exchange(showWinUIFlag, false)) return;
    TimeManager::SetScale(0);
    uiCtrl->OpenWin();

    GDELevelDataData& record = currentLevelData();
    const int stars = LandStars(record, time);
    // Pays just for stars beyond the saved best. Going from 1 star to 3 gives 2 new ones, while a
    // worse replay gives 0 and leaves the record alone.
    const int newStars = std::max(stars - record.nowStars, 0);
    if (newStars > 0) record.nowStars = stars;
    Main::Sington()->SetNextLevelUnlock();

    // Drops the fraction, so 12.9 seconds left pay for 12.
    const int seconds = static_cast<int>(time);
    const int starCoins = newStars * record.money;
    const int timeCoins = seconds * stationReward;
    uiCtrl->SetWinInfo(starCoins, timeCoins, CountTimesRate(newStars, record.money),
                       CountTimesRate(seconds, stationReward));
    // For example, 2 new stars at 100 and 12 seconds at 5 credit 200 + 60 = 260.
    Main::Sington()->GetUserData()->money += starCoins + timeCoins;

    // Waits longer the more stars there are to land: with three, "winOver" shows at 1.9 s and the
    // step for the buttons runs at 2.4 s.
    const float delay = 1 + 0.3f * static_cast<float>(stars);
    UITween::SetTweenHide("winOver");
    tween::DelayedCall(this, delay, [] { UITween::ShowTween("winOver"); });
    UITween::SetTweenHide("winOver1");
    tween::DelayedCall(this, delay + 0.5f, [this] {
        // The buttons stay hidden until the rating handler calls back.
        RatemeLevelHandler::GetInstance()->CompleteLevel(ToText(level()),
                                                         Guarded([this] { showWinButtons(); }));
    });
}

void CarParkGameRule::showWinButtons() {
    UITween::ShowTween("winOver1");
}

Task CarParkGameRule::DetactTime() {
    s1Time = currentLevelData().g1st.Get();
    s2Time = currentLevelData().g2st.Get();
    s3Time = currentLevelData().g3st.Get();
    // Goes from the longest time to the shortest as the clock runs down. With 30, 20 and 10, the
    // label shows 30 until the time left reaches it, then "BestStar1" is shown and the label moves
    // on to 20. A threshold already passed is handled without waiting.
    const std::array thresholds{s3Time, s2Time, s1Time};
    for (size_t lost = 0; lost < thresholds.size(); ++lost) {
        uiCtrl->bestTime->text = CarParkUICtrl::GetTimeString(thresholds[lost]);
        while (time > thresholds[lost]) co_await NextFrame();
        UITween::ShowTween(fmt::format("BestStar{}", lost + 1));
    }
}

void CarParkGameRule::OutSide() {
    if (iswin) return;
    if (!ModeInfo::GetSington()->IsInFreeMode()) return Crash();
    // In free mode the player is first offered a rescue, and Crash runs only through the panel's
    // callback. After a failure no new offer is made.
    if (!isFail) GameOverPopSaveMe(Guarded([this] { Crash(); }));
}

void CarParkGameRule::Crash() {
    ChangeCameraTo("Dead");
    userCar->canControl = false;
    // Tested before isFail is set below, so a repeated crash, or one after MissThief, does not
    // schedule a second announcement.
    if (!isFail) CallAfter("ShowOutSideOver", 1.5f);
    TimeManager::SetScale(slowMotion);
    // So top-heavy that it falls over.
    userCar->GetBody().SetCentreOfMass({0, 5, 0});
    isFail = true;
}

void CarParkGameRule::ShowOutSideOver() {
    TimeManager::SetScale(slowMotion);
    // Free mode ends in its coin result, other modes in the fail panel.
    const bool freeMode = ModeInfo::GetSington()->IsInFreeMode();
    AnnounceFailure("crashed!", 2,
                    freeMode ? &CarParkGameRule::OnResult : &CarParkGameRule::ShowFail);
}

void CarParkGameRule::MissThief() {
    if (iswin || isFail) return;
    userCar->canControl = false;
    userCar->GetBody().SetVelocity({});
    // Set before the announcement, so that leaving the bounds meanwhile cannot start another one.
    isFail = true;
    AnnounceFailure("Fail", 2, &CarParkGameRule::ShowFail);
}

// Shows the message and plays the sound at once, then calls the given member function on this rule
// after the delay.
void CarParkGameRule::AnnounceFailure(const std::string& info, float seconds,
                                      void (CarParkGameRule::*then)()) {
    uiCtrl->ShowInfo(info);
    tween::DelayedCall(this, seconds, [this, then] { (this->*then)(); });
    PerRun<Audio>().Play("TimeOut");
}

void CarParkGameRule::ShowFail() {
    ShowAD();
    // Undoes the slow motion that a crash leaves behind.
    TimeManager::SetScale(1);
    uiCtrl->OpenFail();
}

}  // namespace kerbside
