/*
 * Tests the ways of getting from one scene to another: a plain change with a fade, two kinds of
 * loading screen, a fade that sends a message, and a switcher that loads by name or index. The
 * fixture writes small empty scenes, starts in Depot and stops game time. Timing is checked by
 * running up to a limit and asking whether the scene has arrived.
 */
#include "core/TimeManager.h"
#include "core/scenes/BasicLoading.h"
#include "core/scenes/ChangeScene.h"
#include "core/scenes/FadeEffect.h"
#include "core/scenes/Loading.h"
#include "core/scenes/SceneLoading.h"
#include "engine/base/Quit.h"
#include "engine/content/Scenes.h"
#include "engine/scene/Actions.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace kerbside {
namespace {

class SceneChange : public GameTest {
protected:
    void SetUp() override {
        for (const std::string name : {"Depot", "Yard", "ingameDay", "ingameNight"}) {
            WriteAsset("scenes/" + name + ".yaml", "objects: []");
        }
        LoadScene("Depot");
        // With the scale at 0, a change that counted game time would never finish.
        TimeManager::SetScale(0);
    }

    bool Reaches(const std::string& scene, Duration limit) {
        // A miss still uses up the whole limit, so a false followed by a true brackets the moment:
        // 450 ms and then 150 ms mean between 0.45 and 0.6 seconds.
        return RunUntil([&] { return Scenes::ActiveName() == scene; }, limit);
    }
};

TEST_F(SceneChange, OnlyTheFirstOfTwoChangesHappensEvenDuringAPause) {
    ChangeScene::StartChange("Yard", 2);
    // Comes while the first change is under way and must be dropped, not queued.
    ChangeScene::StartChange("ingameDay", 2);
    EXPECT_FALSE(Reaches("Yard", 450ms));
    EXPECT_TRUE(Reaches("Yard", 150ms));
    EXPECT_EQ(*ChangeScene::lastSceneName, "Depot");

    // However long the load took, the new scene still fades in.
    application->Step(3);
    EXPECT_TRUE(FindObject("changer"));
    Run(500ms);
    EXPECT_FALSE(FindObject("changer"));
    EXPECT_EQ(Scenes::ActiveName(), "Yard");
}

TEST_F(SceneChange, OnlyTheWayIntoTheFreeCityByDayHasItsOwnTips) {
    // Each row gives the mode, the target and whether the special tips are due; the mode or the
    // target alone is not enough.
    const std::tuple<int, const char*, bool> routes[] = {
        {0, "ingameDay", false}, {1, "ingameNight", false}, {1, "ingameDay", true}};
    for (const auto& [freeMode, target, freeTips] : routes) {
        Preferences::SetInt("FristTime_Set", 1);
        Preferences::SetInt("IsFreeMode", freeMode);
        Loading::LoadScene(target, "Loading");
        ASSERT_TRUE(Reaches("Loading", 1s));
        RunFrames();

        const auto screen = FindComponent<Loading>();
        EXPECT_EQ(screen->NormalTips->IsActive(), !freeTips);
        // Compares two truths: the last tip of the list must be shown on the free route and must
        // not be shown on the others.
        EXPECT_EQ(screen->freeTips->text == screen->freeTipsList.back(), freeTips);
        // The loading screen has to set time running again after the pause from the fixture.
        EXPECT_EQ(TimeManager::Scale(), 1);
        EXPECT_FALSE(Reaches(target, 900ms));
        EXPECT_TRUE(Reaches(target, 1s));
    }
}

TEST_F(SceneChange, TheBasicScreenHasATargetOfItsOwnAndLetsItInOnceLoaded) {
    WriteAsset("scenes/Plain.yaml", "objects: [{components: {Basic.Loading: {}}}]");
    *Loading::loadName = "ingameNight";
    Basic::Loading::LoadScene("Yard", "Plain");
    ASSERT_TRUE(Reaches("Plain", 1s));
    // The target is held back for at least 0.9 seconds and must be in by 1.1.
    EXPECT_FALSE(Reaches("Yard", 900ms));
    EXPECT_TRUE(Reaches("Yard", 200ms));
    // The two loading screens keep their targets apart, so the one set beforehand must be
    // untouched.
    EXPECT_EQ(*Loading::loadName, "ingameNight");
}

TEST_F(SceneChange, AFadeSendsItsMessageOnceInTheDark) {
    const auto receiver = Make<Actions>();
    std::vector<float> darkness;
    // Notes how dark the screen is at the moment the message arrives; 1 is fully dark.
    receiver->onRun.Listen(receiver,
                           [&] { darkness.push_back(FadeEffect::single->fader->colour.a); });
    FadeEffect::DoFade(0.5f, receiver->GetObject(), "Run", 0.2f);
    // A second fade during the first must be ignored, or the list would hold two entries.
    FadeEffect::DoFade(0.5f, receiver->GetObject(), "Run", 0.2f);
    // Fading out, holding and fading in take 0.5 + 0.2 + 0.5 = 1.2 seconds, so the effect is still
    // there at 1.1 and gone at 1.3.
    Run(1100ms);
    EXPECT_TRUE(FadeEffect::single);
    Run(200ms);
    EXPECT_FALSE(FadeEffect::single);
    EXPECT_THAT(darkness, testing::ElementsAre(1));
}

TEST_F(SceneChange, AFadeOutlivesAChangeInItsMiddleAndKnowsTheWayBack) {
    FadeEffect::DoChangeScene("Yard", 0.5f, 0.2f);
    // Asked for during the fade, this change must not win: the scene reached is Yard.
    ChangeScene::StartChange("ingameDay", 5);
    Run(1500ms);
    EXPECT_EQ(Scenes::ActiveName(), "Yard");
    FadeEffect::BackLastScene(0.5f, 0.2f);
    EXPECT_TRUE(Reaches("Depot", 1s));
}

TEST_F(SceneChange, TheSwitcherLoadsByNameOrBuildIndexAndOnlyScenesThatExist) {
    // Build indices 0 and 2.
    WriteAsset("scenes/Splash.yaml", "objects: []");
    WriteAsset("scenes/Garage.yaml", "objects: []");
    // The order counts, as each request starts from the scene the one before it left. Reload
    // expects Garage because index 2 was loaded just before, and an empty name falls back to index
    // 0.
    const std::pair<std::function<void(SceneLoading&)>, const char*> requests[] = {
        {[](SceneLoading& switcher) { switcher.LoadScene(""); }, "Splash"},
        {[](SceneLoading& switcher) { switcher.LoadScene("Yard"); }, "Yard"},
        {[](SceneLoading&) { SceneLoading::LoadLevel(2); }, "Garage"},
        {[](SceneLoading& switcher) { switcher.Reload(); }, "Garage"},
        {[](SceneLoading&) { SceneLoading::LoadLevelAsync(0); }, "Splash"},
        {[](SceneLoading& switcher) { switcher.ApplicationLoadLevel(2, true); }, "Garage"},
    };
    for (const auto& [request, scene] : requests) {
        const Ref<SceneLoading> switcher = Make<SceneLoading>();
        request(*switcher);
        // The reference turns false once the switcher's object is gone, which marks the end of the
        // change even when the scene keeps its name, as with Reload.
        EXPECT_TRUE(RunUntil([&] { return !switcher; }, 2s)) << scene;
        EXPECT_EQ(Scenes::ActiveName(), scene);
    }
    EXPECT_TRUE(Logged("ApplicationLoadLevel -> index0 -> isAsyncFalse Time "));

    // No scene has index 8, so the request is reported as a fault and the current scene stays.
    SceneLoading::LoadLevel(8);
    RunFrames();
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("there is no scene ''")));
    EXPECT_EQ(Scenes::ActiveName(), "Garage");
    Make<SceneLoading>()->QuitGame();
    EXPECT_TRUE(IsQuitting());
}

}  // namespace
}  // namespace kerbside
