/*
 * Runs a timed offer to buy a rescue while the game's time is stopped. Push brings the panel up,
 * and SetWaitSaveMe then stores the price and both callbacks and starts the countdown. The offer
 * ends by purchase, by SucceedSaveMe or by running out, and each of these goes through Close. The
 * `open` flag makes the first ending the only one.
 */
#include "level/freemode/SaveMePanel.h"

#include "core/TimeManager.h"
#include "core/data/Main.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Text.h"
#include "ui/animation/UiAnimation.h"
#include "ui/panels/WidgetManager.h"

namespace kerbside {

using Zolvi::Widget::WidgetManager;
using Zolvi::Widget::WidgetName;

void Mordu::UI::SaveMePanelW::Describe(TypeInfo<SaveMePanelW>& type) {
    type.Base<Widget>();
}

void SaveMePanel::Describe(TypeInfo<SaveMePanel>& type) {
    type.Field("coinPriceText", &SaveMePanel::coinPriceText)
        .Field("timeText", &SaveMePanel::timeText)
        .Field("waitTime", &SaveMePanel::waitTime)
        .Field("coinPrice", &SaveMePanel::coinPrice)
        .Field("uiAnimation", &SaveMePanel::uiAnimation)
        .Property("remainTime", &SaveMePanel::remainTime)
        .Property("pause", &SaveMePanel::pause)
        .Method("OnCashBuy", &SaveMePanel::OnCashBuy)
        .Method("SucceedSaveMe", &SaveMePanel::SucceedSaveMe)
        .Method("Pause", &SaveMePanel::Pause)
        .Method("WaitOver", &SaveMePanel::WaitOver)
        .Method("waitSaveMe", &SaveMePanel::waitSaveMe);
}

SaveMePanel& SaveMePanel::Push() {
    WidgetManager& panels = *WidgetManager::Instance();
    panels.Push(WidgetName::SaveMePanel, true, true, false, false, true);
    return *panels.GetWidget(WidgetName::SaveMePanel)->GetComponent<SaveMePanel>();
}

void SaveMePanel::SetWaitSaveMe(int price, std::function<void()> success,
                                std::function<void()> callBack) {
    TimeManager::SetScale(0);
    coinPrice = price;
    coinPriceText->text = ToText(price);
    succeedSaveMeEvent = std::move(success);
    waitOverEvent = std::move(callBack);
    remainTime = waitTime;
    open = true;
    pause = false;
    // A countdown left from an earlier offer is stopped, or it could end this one too soon.
    StopTask("waitSaveMe");
    StartTask("waitSaveMe");
}

Task SaveMePanel::waitSaveMe() {
    uiAnimation->StartPlay();
    // Unscaled time is used because SetWaitSaveMe has set the time scale to 0.
    for (float elapsed = 0;; elapsed += Time::UnscaledDelta()) {
        const float frames = static_cast<float>(uiAnimation->FrameCount());
        // The frame follows from the elapsed time: with a `waitTime` of 5 and 100 frames, 2.5
        // seconds give frame 50. `waitTime` must therefore be above zero.
        uiAnimation->Play(static_cast<int>(elapsed / waitTime * frames));
        if (!uiAnimation->doPlay) break;
        remainTime = (1 - uiAnimation->process()) * waitTime;
        if (timeText) timeText->text = ToText(static_cast<int>(remainTime));
        co_await NextFrame();
    }
    // An animation that stopped because of Pause does not count as time running out.
    if (!pause) WaitOver();
}

void SaveMePanel::OnCashBuy() {
    if (!open) return;
    GDEUserDataData& player = *Main::Sington()->GetUserData();
    // Too few coins leave the offer open and the countdown running. At a price of 4000, a player
    // with 3999 is refused and one with 4000 is left with 0.
    if (player.money < coinPrice) return Log::Info("Don't have enough money!!");
    player.money -= coinPrice;
    SucceedSaveMe();
}

void SaveMePanel::SucceedSaveMe() {
    if (!open) return;
    // Time runs again before the callback does. WaitOver leaves that to its own callback.
    TimeManager::SetScale(1);
    Close(succeedSaveMeEvent);
}

void SaveMePanel::Pause() {
    uiAnimation->Puase();
    pause = true;
}

void SaveMePanel::WaitOver() {
    if (!open) return;
    Log::Info("Start Save Me Wait Over{}", Time::Real());
    Close(waitOverEvent);
}

// The callback comes last and as a copy, so it may open a new offer, which overwrites the stored
// events, without disturbing the call in progress.
void SaveMePanel::Close(std::function<void()> then) {
    open = false;
    StopTask("waitSaveMe");
    WidgetManager::Instance()->Pop(WidgetName::SaveMePanel, true);
    if (then) then();
}

void SaveMeExmple::Describe(TypeInfo<SaveMeExmple>& type) {
    type.Method("Test", &SaveMeExmple::Test).Method("SaveMe", &SaveMeExmple::SaveMe);
}

void SaveMeExmple::GameOverPopSaveMe(std::function<void()> callBack) {
    SaveMePanel::Push().SetWaitSaveMe(4000, Guarded([this] { SaveMe(); }), std::move(callBack));
}

}  // namespace kerbside
