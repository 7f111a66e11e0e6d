/*
 * Runs the refill dialog, which offers fuel for a video and shows the time left to wait. OnStart
 * connects the video button, and a finished video leads through SuccessWatchADs to OilAdder and
 * then to OnClose. OnFrame keeps the time and the buttons in step with the tank, whose state
 * belongs to OilAdder.
 */
#include "level/fuel/OilAddCanvas.h"

#include "core/NotificationCenter.h"
#include "core/scenes/Loading.h"
#include "engine/audio/Audio.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Text.h"
#include "level/fuel/OilAdder.h"
#include "services/ads/RewardWatchAdButton.h"

namespace kerbside {

void OilAddCanvas::Describe(TypeInfo<OilAddCanvas>& type) {
    type.Base<SDKComponent>()
        .Field("WatchReward", &OilAddCanvas::WatchReward)
        .Field("watchADsMask", &OilAddCanvas::watchADsMask)
        .Field("remainTime_OneLife", &OilAddCanvas::remainTime_OneLife)
        .Field("watchAdAwardPesent", &OilAddCanvas::watchAdAwardPesent)
        .Field("watchAdAwardPesentText", &OilAddCanvas::watchAdAwardPesentText)
        .Field("garageButton", &OilAddCanvas::garageButton)
        .Method("CheckBuyState", &OilAddCanvas::CheckBuyState)
        .Method("OnClose", &OilAddCanvas::OnClose)
        .Method("OnGarage", &OilAddCanvas::OnGarage);
}

void OilAddCanvas::OnStart() {
    if (WatchReward) {
        // The two hooks cover different moments: this one pays after a finished video, and the
        // next one starts the video on a click.
        WatchReward->finishWatchAdAction = Guarded([this] { SuccessWatchADs(); });
        WatchReward->availableActionButton =
            Guarded([this](RewardWatchAdButton& button) { OnClickWatchVideo(button); });
    }
    CheckBuyState();
    NotificationCenter::DefaultCenter()->AddObserver(this, "CheckBuyState");
    StartFreshData();
}

void OilAddCanvas::OnFrame() {
    FreshTime();
    // The tank may fill while the dialog is open.
    CheckBuyState();
}

void OilAddCanvas::CheckBuyState() {
    watchADsMask->SetActive(OilAdder::GetSington()->OilIsFull());
    garageButton->SetActive(OilAdder::IsInLevel());
}

void OilAddCanvas::StartFreshData() {
    watchAdAwardPesentText->text = ToText(watchAdAwardPesent) + "%";
}

void OilAddCanvas::FreshTime() {
    const Ref<OilAdder> keeper = OilAdder::GetSington();
    // A full tank shows zero, whatever time the keeper last worked out.
    OilAdder::SetTime(*remainTime_OneLife, keeper->OilIsFull() ? 0 : keeper->remainAddoilTime);
}

void OilAddCanvas::OnClickWatchVideo(RewardWatchAdButton& target) {
    target.OnWatchVideo();
}

void OilAddCanvas::SuccessWatchADs() {
    PerRun<Audio>().Play("Buy");
    // OilAdder caps the sum at the tank's size: 70 units plus 50 in a tank of 100 give 100.
    OilAdder::GetSington()->WatchADsdPlayerLife(watchAdAwardPesent);
    OnClose();
}

void OilAddCanvas::OnClose() {
    // Rearms the empty-tank notice, so that a player who closes the dialog without refuelling can
    // be told again.
    OilAdder::GetSington()->postOnBuyOil = true;
    Destroy(GetObject());
}

void OilAddCanvas::OnGarage() {
    // Leaves through the loading scene without calling OnClose, so the notice is not rearmed here.
    Loading::LoadScene("Garage", "Loading");
}

}  // namespace kerbside
