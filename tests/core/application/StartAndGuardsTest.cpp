/*
 * Covers what guards the game around its start: the exit dialog on the back key, the screen's
 * sleep setting when focus changes, and the splash screen's choice of the first scene. Key and
 * focus events go straight to the application, and frames are run so that components can react to
 * them.
 */
#include "core/application/SplashScreen.h"
#include "engine/content/Scenes.h"
#include "engine/platform/WindowEvent.h"
#include "support/GameTest.h"

namespace kerbside {
namespace {

class StartAndGuards : public GameTest {
protected:
    // Sends the press and the release with a frame after each, so the two are not handled in the
    // same frame.
    void PressBack() {
        for (const bool down : {true, false}) {
            application->Handle(KeyEvent{"Escape", down});
            RunFrames();
        }
    }
};

TEST_F(StartAndGuards, TheBackKeyOpensOneExitDialogExceptWhileLoading) {
    const std::string scene =
        "objects: [{name: Guard, components: {CheckExitGame: "
        "{exitGamePrefab: Farewell}}}]";
    WriteAsset("templates/Farewell.yaml", "tag: Farewell");
    WriteAsset("scenes/SlowLoading.yaml", scene);
    WriteAsset("scenes/Depot.yaml", scene);

    LoadScene("SlowLoading");
    // Both scenes hold the same guard, so the name alone decides that the key is ignored here.
    PressBack();
    EXPECT_FALSE(FindObject("ExitGame"));

    LoadScene("Depot");
    PressBack();
    PressBack();
    // The dialog goes by the name ExitGame whatever its template is called; the tag shows that the
    // second press opened no other.
    EXPECT_TRUE(FindObject("ExitGame"));
    EXPECT_EQ(FindAllWithTag("Farewell").size(), 1u);
}

TEST_F(StartAndGuards, OneManagerLetsTheScreenSleepWhileTheGameIsOutOfFocus) {
    // With two managers present, each focus change must still be logged once.
    for (int i = 0; i < 2; ++i) Spawn("components: {ScreenSleepManager: {}}");
    RunFrames();
    application->Handle(FocusEvent{false});
    application->Handle(FocusEvent{true});
    RunFrames();
    EXPECT_EQ(CountLogged("OnApplicationFocus False Sleep Time Out -2"), 1);
    EXPECT_EQ(CountLogged("OnApplicationFocus True Sleep Time Out -1"), 1);
}

TEST_F(StartAndGuards, OnlyTheVeryFirstStartGoesToItsOwnScene) {
    WriteAsset("scenes/Lesson.yaml", "objects: []");
    WriteAsset("scenes/Cover.yaml", "objects: []");
    WriteAsset("scenes/Extras.yaml", "objects: [{name: Extra}]");
    // The restart before the first pass does not use up the first start; going through the splash
    // screen does, so the second pass ends at Cover.
    for (const std::string expected : {"Lesson", "Cover"}) {
        Restart();
        LoadScene("Splash");
        const auto splash = FindComponent<SplashScreen>();
        splash->firstStartUpScene = "Lesson";
        splash->preloadScene = "Extras";
        splash->showSplashLoadingAd = true;
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(FindObject("Extra")); }, 1s));
        EXPECT_TRUE(RunUntil([&] { return Scenes::ActiveName() == expected; }, 5s));
    }
    // The advert is turned down only on the way to Lesson, so two passes leave one entry.
    EXPECT_EQ(CountLogged("diable showSplashLoadingAd while directly enter Lesson"), 1);
}

}  // namespace
}  // namespace kerbside
