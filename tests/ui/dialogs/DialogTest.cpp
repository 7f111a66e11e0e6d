/*
 * Opens the information dialog in its various layouts and checks which buttons show, who receives
 * the answer and that the dialog goes away. The fixture supplies the window it opens in and a
 * caller whose Run action counts the answers.
 */
#include "engine/scene/Actions.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/ads/RewardWatchAdButton.h"
#include "support/GameTest.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace kerbside {
namespace {

class Dialog : public GameTest {
protected:
    void SetUp() override {
        windows = Spawn("template: UI/Windows");
        caller = Make<Actions>();
        caller->onRun.Listen(caller, [this] { ++answers; });
    }

    // Hidden buttons are scaled to zero, so the scale tells which are shown. Names come in the
    // order of the list, not of the screen.
    static std::string ShownButtons(const InfoWindowsCtrl& dialog) {
        std::string names;
        for (const auto& button :
             {dialog.ok, dialog.yes, dialog.no, dialog.Buy, dialog.watchADs, dialog.close}) {
            if (button->GetTransform().LocalScale().x > 0) names += button->Name() + " ";
        }
        return names;
    }

    Ref<SceneObject> windows;
    Ref<Actions> caller;
    int answers = 0;
};

TEST_F(Dialog, EachLayoutHasItsButtonsAndReplacesTheLast) {
    const auto open = [](bool isTip, bool canWatch, bool isUnlock) {
        return InfoWindowsCtrl::AddInfo({}, "Well?", "", isTip, "", canWatch, 12.5f, "", isUnlock);
    };
    EXPECT_EQ(ShownButtons(*open(true, false, true)), "Ok ");
    EXPECT_EQ(ShownButtons(*open(false, false, false)), "Accept Decline ");
    EXPECT_EQ(ShownButtons(*open(true, true, false)), "Buy Watch Close ");
    const auto last = open(false, true, true);
    EXPECT_EQ(ShownButtons(*last), "Watch Close ");
    // Without Buy beside it, Watch moves to the middle.
    EXPECT_NEAR(RectOf(*last->watchADs).AnchoredPosition().x, 0, 0.01);
    EXPECT_EQ(last->price->text, "12.5");

    // The replaced dialogs are gone once frames have run, which leaves the last.
    RunFrames();
    EXPECT_THAT(FindComponents<InfoWindowsCtrl>(), testing::ElementsAre(last));
}

TEST_F(Dialog, AnswersGoToTheCallerByNameAndAlwaysCloseIt) {
    const Ref<SceneObject> target = caller->GetObject();
    InfoWindowsCtrl::AddInfo(target, "Buy?", "Run", false)->OnYes();
    InfoWindowsCtrl::AddInfo(target, "Buy?", "Run", false)->OnNo();
    // Yes sends Run to the caller, while No sends nothing.
    EXPECT_EQ(answers, 1);

    // Here the message for the reward is given and the one for Yes is left empty, so the second
    // answer can come only from the finished ad.
    const auto offer = InfoWindowsCtrl::AddInfo(target, "Watch?", "", false, "", true, 1, "Run");
    RunFrames();
    offer->watchADsToUnlock->OnRewardAdCompleted();
    EXPECT_EQ(answers, 2);

    const auto orphan = InfoWindowsCtrl::AddInfo(target, "Buy?", "Run");
    // With its target destroyed, the dialog must still close, and without complaining about a
    // missing receiver.
    DestroyNow(target);
    orphan->OnYes();
    RunFrames();
    EXPECT_FALSE(FindComponent<InfoWindowsCtrl>());
    EXPECT_FALSE(Logged("no receiver"));
}

TEST_F(Dialog, NeedsAWindowToOpenIn) {
    DestroyNow(windows);
    EXPECT_FALSE(InfoWindowsCtrl::AddInfo({}, "Hello"));
    EXPECT_TRUE(Logged("no FWindow"));
}

}  // namespace
}  // namespace kerbside
