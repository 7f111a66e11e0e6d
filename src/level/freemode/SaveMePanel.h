#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "ui/panels/Widget.h"

namespace kerbside {

class Text;
class UiAnimation;

namespace Mordu::UI {

/// Marks the panel that carries a SaveMePanel.
class SaveMePanelW : public Zolvi::Widget::Widget {
public:
    static void Describe(TypeInfo<SaveMePanelW>& type);
};

}  // namespace Mordu::UI

/// Offers, with time stopped, to put a vehicle that has left the road back on it. An offer ends
/// once; after that the panel's controls do nothing.
class SaveMePanel : public Component {
public:
    Ref<Text> coinPriceText;
    Ref<Text> timeText;  ///< Optional.
    float waitTime = 5;  ///< Real seconds.
    int coinPrice = 0;
    /// It must not loop. The panel turns its frames, so that it takes `waitTime` at any frame rate.
    Ref<UiAnimation> uiAnimation;

    float remainTime = 0;
    bool pause = false;

    static void Describe(TypeInfo<SaveMePanel>& type);

    /// Brings the panel up, ready for SetWaitSaveMe.
    static SaveMePanel& Push();

    /// Opens the offer. It ends in `success` or in `callBack`; either may be empty.
    void SetWaitSaveMe(int price, std::function<void()> success, std::function<void()> callBack);
    void OnCashBuy();
    void SucceedSaveMe();
    /// Freezes the countdown, and leaves the offer open.
    void Pause();
    /// Ends the offer without a save, and leaves time stopped.
    void WaitOver();
    Task waitSaveMe();

private:
    void Close(std::function<void()> then);

    std::function<void()> succeedSaveMeEvent;
    std::function<void()> waitOverEvent;
    bool open = false;
};

/// Shows how to offer a save.
class SaveMeExmple : public Component {
public:
    static void Describe(TypeInfo<SaveMeExmple>& type);

    void Test() { GameOverPopSaveMe({}); }
    void GameOverPopSaveMe(std::function<void()> callBack);
    void SaveMe() {}
};

}  // namespace kerbside
