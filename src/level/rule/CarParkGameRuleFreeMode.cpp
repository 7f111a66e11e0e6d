// Checkpoint coins, saves and the result of a free-mode visit.
#include "core/TimeManager.h"
#include "core/data/Main.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/physics/Body.h"
#include "engine/physics/Car.h"
#include "engine/tween/Tweens.h"
#include "level/freemode/OwedCoins.h"
#include "level/freemode/SaveMePanel.h"
#include "level/hud/CarParkUICtrl.h"
#include "level/rule/CarParkGameRule.h"
#include "ui/rewards/GetRewardAnim.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

void CarParkGameRule::FreeTips() {
    TimeManager::SetScale(0);
    // This tween's hidden state is the one in which the tip is seen.
    UITween::HideTween("firstFree");
    tween::DelayedCall(this, 3, [this] {
        UITween::ShowTween("firstFree");
        // A pause panel opened during the tip keeps time stopped; otherwise the end of the tip
        // would undo the pause.
        if (!uiCtrl->pause->IsActive()) TimeManager::SetScale(1);
    });
}

void CarParkGameRule::OnFreeModeCheckPointEnter() {
    freeModeGetRewardAnim->PlayAnim();
    // The promise is made on entry, while the lambda is being built, so the sum owed is settled
    // before the two-second wait for the animation.
    tween::DelayedCall(this, 2, [this, owed = OwedCoins::Promise(freeModeReardRate)] {
        Log::Info("{}", freeModeReardRate);
        owed->Pay();
        uiCtrl->FreshMoney(freeModeReardRate);
        PerRun<Audio>().Play("Buy");
    });
}

void CarParkGameRule::StorePosition(Vec3 position, Vec3 angle) {
    oldPositions = position;
    oldAngle = angle;
}

void CarParkGameRule::SaveMe() {
    // Puts the car back at the pose last given to StorePosition, raised by 2 so that it drops onto
    // the ground instead of starting inside it.
    userCar->GetTransform().SetPose(oldPositions + axis::up * 2.f, FromAngles(oldAngle));
    // Both velocities are cleared, or the car would carry its old motion and spin into the
    // restored pose.
    userCar->GetBody().SetVelocity({});
    userCar->GetBody().SetAngularVelocity({});
}

void CarParkGameRule::GameOverPopSaveMe(std::function<void()> callBack) {
    SaveMePanel& offer = SaveMePanel::Push();
    offer.SetWaitSaveMe(offer.coinPrice, Guarded([this] { SaveMe(); }), std::move(callBack));
}

void CarParkGameRule::OnResult() {
    ShowResultPanel();
}

void CarParkGameRule::ShowResultPanel() {
    // Clears the flag as it tests it, so a second call cannot add the same coins to the total
    // again.
    if (!std::exchange(showOnce, false)) return;
    // With m_n_number at 4 and a rate of 50, the panel reads " x4  x50" and 200 goes onto the
    // running total. The player's money is not changed here, since OnFreeModeCheckPointEnter
    // handles payment.
    const int checkpointCoins = m_n_number * freeModeReardRate;
    freeModeCashReward_Total += checkpointCoins;
    uiCtrl->ShowResult(fmt::format(" x{}  x{}", m_n_number, freeModeReardRate),
                       ToText(checkpointCoins), ToText(freeModeCashReward_Total));
    Log::Info("total money: {}", Main::Sington()->GetUserData()->money.Get());
}

}  // namespace kerbside
