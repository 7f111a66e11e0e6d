/*
 * Tests the shared services that scenes lean on: the time scale with its freeze locks, the
 * notification centre, the stored mode and car pose, and helpers for searching and formatting.
 * Probes write what happens to them into a diary, so the order of calls can be compared. Restart
 * stands for a new run of the game on the same stored preferences.
 */
#include "core/ExtensityMethod.h"
#include "core/NotificationCenter.h"
#include "core/TimeManager.h"
#include "engine/base/Time.h"
#include "engine/storage/Preferences.h"
#include "frontend/ModeInfo.h"
#include "game/Game.h"
#include "support/Probe.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Hubs : public ProbeTest {
protected:
    Hubs() {
        RegisterGame();
        WriteAsset("scenes/Loading.yaml", "objects: []");
    }

    static Ref<NotificationCenter> Bus() { return NotificationCenter::DefaultCenter(); }
};

TEST_F(Hubs, AScaleAskedForUnderAFreezeLockWaitsForItsRelease) {
    LoadScene("Loading");
    // A freezer acts when the scene's name contains one of its keywords. "garage" is not in
    // "Loading", but "LOAD" below is, as case does not matter.
    Spawn("components: {TimeFreezer: {freezeTimeSceneKeywords: [garage]}}");
    EXPECT_FALSE(TimeManager::IsTimeFreeze());
    const auto freezer = Spawn("components: {TimeFreezer: {freezeTimeSceneKeywords: [LOAD]}}");
    // Asked for while the lock holds, so the scale stays 0 for now; the 0.5 must be remembered and
    // applied once the freezer is switched off.
    TimeManager::SetScale(0.5f);
    Spawn("components: {TimeManager: {}}");
    RunFrames();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(FindComponents<TimeManager>().size(), 1u);

    freezer->SetActive(false);
    RunFrames();
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(Logged("Fix TimeSale :0.5"));
}

TEST_F(Hubs, AFreezeLockGoesWithItsObject) {
    const auto freezer = Spawn("components: {TimeFreezer: {alwaysFreeze: true}}");
    // Unlike a lock by keyword, this one survives being switched off, and only destroying the
    // object lets time run again.
    freezer->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 0);
    DestroyNow(freezer);
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Hubs, APostReachesThoseWhoObservedWhenItBegan) {
    const auto a = Make<Probe>("A"), b = Make<Probe>("B"), c = Make<Probe>("C"),
               d = Make<Probe>("D");
    // b is added twice, yet the diary below expects it to be called once.
    for (const auto& observer : {b, a, b, c}) Bus()->AddObserver(observer, "Poke");
    // During the first post b removes itself, adds d and destroys c. So c is never called, d has
    // to wait for the second post, and a hears both.
    Probe::reactions["B.Poke"] = [&](Probe&) {
        Bus()->RemoveObserver(b, "Poke");
        Bus()->AddObserver(d, "Poke");
        DestroyNow(c);
    };
    // Throws away the entries made so far, so that the comparison covers the two posts alone.
    TakeDiary();
    Bus()->PostNotification(a, "Poke");
    Bus()->PostNotification(a, "Poke");
    EXPECT_THAT(TakeDiary(),
                ElementsAre("B.Poke", "C.Disable", "C.Destroy", "A.Poke", "A.Poke", "D.Poke"));
}

TEST_F(Hubs, EverySceneStartsWithNoObservers) {
    // The probe survives the scene change, so its silence afterwards shows that the observer list
    // was emptied, not that the probe was gone.
    const Ref<Probe> kept = CreateKept<Probe>("Kept");
    Bus()->AddObserver(kept, "Poke");
    LoadScene("Loading");
    TakeDiary();
    Bus()->PostNotification(kept, "Poke");
    EXPECT_THAT(TakeDiary(), IsEmpty());
    EXPECT_TRUE(Logged("Notify list not found in PostNotification: Poke"));
}

TEST_F(Hubs, TheModeIsResetOnlyOnAnInstallationsFirstStart) {
    // The first pass expects the stored 1 to be reset to off. After the restart the same value
    // must stay, so free mode is on.
    for (const bool isFirstStart : {true, false}) {
        Preferences::SetInt(ModeInfo::GetSington()->IsFreeMode, 1);
        RunFrames();
        EXPECT_EQ(ModeInfo::GetSington()->IsInFreeMode(), !isFirstStart);
        Restart();
    }
}

TEST_F(Hubs, AStoredCarPoseOutlivesTheRunUnderItsSixKeys) {
    EXPECT_EQ(ModeInfo::GetSington()->oldCarPosition(), Vec3());
    EXPECT_EQ(ModeInfo::GetSington()->oldCarAngle(), Vec3());
    // The six numbers are such that a mixed-up axis, or position taken for angle, would show.
    ModeInfo::GetSington()->StoreCarPosition({1.5f, -2, 300}, {0, 270, 5});
    Restart();
    EXPECT_EQ(ModeInfo::GetSington()->oldCarPosition(), Vec3(1.5f, -2, 300));
    EXPECT_EQ(ModeInfo::GetSington()->oldCarAngle(), Vec3(0, 270, 5));
    EXPECT_EQ(Preferences::GetFloat("carPosition_Z"), 300);
    EXPECT_EQ(Preferences::GetFloat("carAngle_Y"), 270);
}

TEST_F(Hubs, ASearchByTypeNameSkipsInactiveBranchesUnlessAsked) {
    const auto root = Spawn(R"(children:
  - {active: false, children: [{name: Hidden, components: {Probe: {}}}]}
  - {name: Shown, components: {Probe: {}}})");
    // Hidden comes first among the children, so it is the match as soon as inactive branches
    // count.
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(root, "Probe", false)->Name(), "Shown");
    EXPECT_EQ(ExtensityMethod::GetComponentInChildren(root, "Probe", true)->Name(), "Hidden");
}

TEST(Digits, AreGroupedBeforeThePoint) {
    // Groups are counted leftwards from the point, and the digits after it stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"1234567", "1,234,567"}, {"123", "123"}, {"1234.5678", "1,234.5678"}, {"", ""}};
    for (const auto& [text, grouped] : cases) {
        EXPECT_EQ(ExtensityMethod::ToSeparatedNumber(text, 3, ","), grouped);
    }
    // A group size of 0 means no grouping.
    EXPECT_EQ(ExtensityMethod::ToSeparatedNumber("1234", 0, ","), "1234");
}

}  // namespace
}  // namespace kerbside
