/*
 * Checks in which order the hooks of components run, and what becomes of objects that are copied,
 * moved, messaged or destroyed. A Probe writes each hook and each Poke into a diary under its
 * object's name, and TakeDiary hands the entries over and empties it, so an expectation covers
 * what happened since the last call. A test can hang its own code on an entry through
 * Probe::reactions, which lets it act from inside a hook.
 */
#include "engine/base/PerRun.h"
#include "engine/storage/Preferences.h"
#include "support/Probe.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using LifeCycle = ProbeTest;

TEST_F(LifeCycle, CreationIsImmediateAndTheStartWaitsForTheFrame) {
    const Ref<Probe> probe = Make<Probe>("A");
    EXPECT_THAT(TakeDiary(), ElementsAre("A.Create", "A.Enable"));
    RunFrames(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("A.Start", "A.Frame", "A.Frame"));

    // Disabling stops the frames but not the messages. Enabling again brings no second Start,
    // since a component starts once.
    probe->SetEnabled(false);
    probe->SendMessage("Poke");
    RunFrames();
    probe->SetEnabled(true);
    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("A.Disable", "A.Poke", "A.Enable", "A.Frame"));
}

TEST_F(LifeCycle, CreationWaitsForActivityButNotForEnabling) {
    // The inactive object holds back even Create. The disabled component then gets Create when the
    // object wakes, but neither Enable nor Start.
    const auto object = Spawn("{name: A, active: false, components: {Probe: {enabled: false}}}");
    EXPECT_THAT(TakeDiary(), IsEmpty());
    EXPECT_FALSE(FindComponent<Probe>());
    object->SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("A.Create"));
    EXPECT_TRUE(FindComponent<Probe>());
}

TEST_F(LifeCycle, AScenesCreationsAllPrecedeItsStartsInTheFilesOrder) {
    WriteAsset("scenes/Street.yaml", R"(objects:
  - {name: A, components: {Probe: {}}, children: [{name: B, components: {Probe: {}}}]}
  - {name: C, components: {Probe: {}}})");
    // The first Create already finds all three probes, although B and C have not had theirs.
    Probe::reactions["A.Create"] = [](Probe&) { EXPECT_EQ(FindComponents<Probe>().size(), 3u); };
    // D is made in the middle of the starts. It gets Create and Enable at once, and its Start
    // after C's, still before the first Frame.
    Probe::reactions["A.Start"] = [&](Probe&) { Make<Probe>("D"); };
    LoadScene("Street");
    EXPECT_THAT(TakeDiary(), ElementsAre("A.Create", "A.Enable", "B.Create", "B.Enable", "C.Create",
                                         "C.Enable"));
    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("A.Start", "D.Create", "D.Enable", "B.Start", "C.Start",
                                         "D.Start", "A.Frame", "B.Frame", "C.Frame", "D.Frame"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndKillsEveryHandle) {
    const auto parent = Spawn("{name: P, children: [{name: A, components: {Probe: {}}}]}");
    const Ref<Probe> probe = ProbeAt("A");
    Destroy(parent);
    // Destroying twice must still give a single A.Destroy.
    Destroy(parent);
    EXPECT_EQ(FindComponent<Probe>(), probe);
    TakeDiary();
    RunFrames();
    EXPECT_THAT(TakeDiary(), ElementsAre("A.Start", "A.Frame", "A.Disable", "A.Destroy"));

    Make<Probe>();  // It may reuse the memory.
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Poke(), DeadHandle);
}

TEST_F(LifeCycle, AnObjectMayDestroyItselfAtOnceInAnyHook) {
    for (const std::string hook : {"Create", "Enable", "Start", "Frame"}) {
        // The diary must end with A.Destroy for each hook, so nothing more may run on the object.
        // For Create and Enable it is gone before Make returns, and the handle comes back dead.
        Probe::reactions = {{"A." + hook, [](Probe& self) { DestroyNow(self.GetObject()); }}};
        const Ref<Probe> probe = Make<Probe>("A");
        RunFrames();
        EXPECT_FALSE(probe) << hook;
        EXPECT_EQ(TakeDiary().back(), "A.Destroy") << hook;
    }
}

TEST_F(LifeCycle, AHookThatThrowsIsAFaultAndPlayGoesOn) {
    Spawn("{name: P, children: [{name: A, components: {Probe: {}}}]}");
    Make<Probe>("B");
    // `other` was not set, so the call through it throws. The fault names the object by its path,
    // and B still gets its frame.
    Probe::reactions["A.Frame"] = [](Probe& self) { self.other->Poke(); };
    RunFrames();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("P/A")));
    EXPECT_EQ(TakeDiary().back(), "B.Frame");
}

TEST_F(LifeCycle, ACopyKeepsItsValuesAndOutsideReferencesAndRemapsInsideOnes) {
    const Ref<Probe> outsider = Make<Probe>("Outsider");
    const auto source = Spawn(R"(
name: A
components:
  Probe: {text: Hello, mood: Cross, other: B, onPoke: {object: B, call: Probe.Add, value: 5}}
children: [{name: B, components: {Probe: {}}}])");
    ProbeAt("A/B")->other = outsider;

    const Ref<Probe> copy = Instantiate(source->GetComponent<Probe>());
    EXPECT_EQ(copy->text, "Hello");
    EXPECT_EQ(copy->mood, Probe::Mood::Cross);
    // Poke fires onPoke, which adds 5 to B. The copy must reach the B beneath itself, so the first
    // B stays at 0.
    copy->Poke();
    EXPECT_EQ(copy->other, ProbeAt("A(Clone)/B"));
    EXPECT_EQ(copy->other->other, outsider);
    EXPECT_EQ(copy->other->number, 5);
    EXPECT_EQ(ProbeAt("A/B")->number, 0);
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPoseRefusesCyclesAndFollowsActivity) {
    const auto parent =
        Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, active: false}");
    Transform& child = Make<Probe>("A")->GetTransform();
    child.SetPosition({5, 0, 0});
    child.SetParent(parent->GetTransform());
    // The parent would become a child of its own child, so the call has to leave it without a
    // parent.
    parent->GetTransform().SetParent(child);

    EXPECT_FALSE(parent->GetTransform().Parent());
    EXPECT_THAT(child.Position(), IsNear(Vec3(5, 0, 0), 1e-4));
    // The child is 4 m along +X from the parent, which is the parent's own +Z after its turn of 90
    // degrees. The scale of 2 halves that to 2.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 2), 1e-4));
    EXPECT_THAT(child.Forward(), IsNear(axis::forward, 1e-4));
    EXPECT_EQ(TakeDiary().back(), "A.Disable");
}

TEST_F(LifeCycle, MessagesGoUpwardsAndCanDemandAReceiver) {
    Spawn("{name: A, components: {Probe: {}, Probe#second: {}}, children: [{name: B}]}");
    FindObject("B")->SendMessageUpwards("Add", 3);
    // Without a value Add counts 1, so with the 3 sent upwards from B both probes on A hold 4.
    FindObject("A")->SendMessage("Add");
    for (const auto& probe : FindComponents<Probe>()) EXPECT_EQ(probe->number, 4);

    FindObject("B")->SendMessage("Add", {}, Receiver::Required);
    EXPECT_TRUE(Logged("Add has no receiver on A/B"));
}

TEST_F(LifeCycle, ASecondRunSeesNothingOfTheFirstButItsStoredData) {
    // Statics outlive a Restart, as the process goes on. The RunLocal must begin again at 0 and
    // the handle must be dead, while the stored preference stays.
    static RunLocal<int> visits;
    static Ref<Probe> kept;
    kept = CreateKept<Probe>("A");
    kept->CallRepeating("Poke", 0, 0.1f);
    ++*visits;
    Preferences::SetInt("coins", 5);
    Run(1s);

    Restart();
    EXPECT_EQ(TakeDiary().back(), "A.Destroy");
    Run(1s);
    EXPECT_THAT(TakeDiary(), IsEmpty());
    EXPECT_FALSE(kept);
    EXPECT_EQ(*visits, 0);
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
}

}  // namespace
}  // namespace kerbside
