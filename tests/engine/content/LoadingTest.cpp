/*
 * Writes small templates and scenes, loads them and checks the objects that result, their
 * references and the faults reported for mistakes. The Probe component serves as the subject: its
 * fields show what parameters, overrides and actions have set. The later tests follow scene
 * changes frame by frame, since a requested scene takes over only in a later frame.
 */
#include "engine/content/Scenes.h"
#include "engine/scene/World.h"
#include "support/Probe.h"

namespace kerbside {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Loading : public ProbeTest {
protected:
    // The parameter count feeds two places at once, the number of the root's Probe and that of the
    // Arm's.
    Loading() {
        WriteAsset("templates/Post.yaml", R"(
parameters: {count: [Probe.number, Arm:Probe.number]}
components: {Probe: {text: post, other: Arm}}
children:
  - {name: Arm, components: {Probe: {mood: Cross}}}
  - {name: Sign})");
        WriteAsset("scenes/First.yaml", "objects: [{name: Old, components: {Probe: {}}}]");
        WriteAsset("scenes/Second.yaml", "objects: [{name: New, template: Post}]");
    }
};

// The template's objects can be read and their references followed, yet they make no diary entries
// when a frame runs and cannot be found by name.
TEST_F(Loading, ATemplateCanBeReadWithoutComingToLife) {
    EXPECT_EQ(Template("Post").Get<Probe>()->other->mood, Probe::Mood::Cross);
    RunFrames();
    EXPECT_THAT(TakeDiary(), IsEmpty());
    EXPECT_FALSE(FindObject("Post"));
}

// Both children come from Post, but count and the overrides are given to Left alone, so Right
// keeps the number 0. Inside a template Arm means that copy's own Arm, while /Right in the
// override is looked up from the Gate. An override replaces only the fields it names: the mood of
// Left/Arm stays Cross.
TEST_F(Loading, NestedTemplatesTakeParametersOverridesAndReferences) {
    Spawn(R"(
name: Gate
components: {Probe: {other: $Right/Arm}}
children:
  - name: Left
    template: Post
    with: {count: 4}
    overrides:
      Arm: {components: {Probe: {other: /Right}}}
      Sign: {remove: true}
  - {name: Right, template: Post})");

    EXPECT_EQ(ProbeAt("Gate")->other, ProbeAt("Right/Arm"));
    EXPECT_EQ(ProbeAt("Left")->other, ProbeAt("Left/Arm"));
    EXPECT_EQ(ProbeAt("Left/Arm")->other, ProbeAt("Right"));
    EXPECT_EQ(ProbeAt("Left/Arm")->mood, Probe::Mood::Cross);
    EXPECT_EQ(ProbeAt("Left/Arm")->number, 4);
    EXPECT_EQ(ProbeAt("Right/Arm")->number, 0);
    EXPECT_FALSE(FindObject("Left/Sign"));
}

TEST_F(Loading, ActionsReachObjectsOutsideTheirFileByName) {
    const Ref<Probe> rule = Make<Probe>("Rule");
    Spawn(R"(
name: Level
components:
  Probe: {}
  Actions:
    onStart:
      - {find: Rule, set: Probe.number, value: 3}
      - {find: Rule, call: Probe.Add}
      - {find: Rule, call: Probe.Befriend, value: .})");
    RunFrames();
    // The actions run in the order listed: number is set to 3, then Add makes it 4. The value .
    // stands for the object that holds the actions, here Level.
    EXPECT_EQ(rule->number, 4);
    EXPECT_EQ(rule->other, ProbeAt("Level"));
}

TEST_F(Loading, AMistakeGivesFileLineAndNameAndLeavesNothingBehind) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"components: {Prob: {}}", "Prob"},
        {"components: {Probe: {numbr: 1}}", "numbr"},
        {"components: {Probe: {number: 1.5}}", "1.5"},
        {"components: {Probe: {mood: Glum}}", "Glum"},
        {"components: {Probe: {other: Nobody}}", "Nobody"},
        {"components: {Probe: {other: ../..}}", "../.."},
        {"components: {Probe: {source: ../scenes/First}}", "First"},
        {"components: {Probe: {onPoke: {call: Probe.Prod}}}", "Prod"},
        {"children: [{template: Nothing}]", "Nothing"},
        {"children: [{template: Broken}]", "itself"},
        {"children: [{template: Post, with: {size: 1}}]", "size"},
        {"layer: Basement", "Basement"},
        {"colour: red", "colour"},
        {"name: Twice", "name"},
        {"children: [}", ""},
    };
    // Post is read in before the objects are counted, so whatever that adds is already in the
    // number each round is compared with.
    Template("Post").Root();
    const size_t objects = World::Current().ObjectCount();
    for (const auto& [line, name] : mistakes) {
        WriteAsset("templates/Broken.yaml", "name: Broken\n" + line);
        EXPECT_FALSE(Instantiate(Template("Broken"))) << line;
        EXPECT_THAT(TakeFaults(), ElementsAre(AllOf(HasSubstr("Broken.yaml:2:"), HasSubstr(name))));
        EXPECT_EQ(World::Current().ObjectCount(), objects) << line;
    }
}

TEST_F(Loading, ASceneChangeSparesOnlyWhatIsKeptAndABrokenSceneChangesNothing) {
    LoadScene("First");
    const Ref<Probe> kept = CreateKept<Probe>("Kept");
    LoadScene("Missing");
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Missing")));

    // Scenes::Load only makes a request: Old is still there right after the call and goes when the
    // next frame runs. The kept object must outlast the change.
    Scenes::Load("Second");
    EXPECT_TRUE(FindObject("Old"));
    RunFrames();
    EXPECT_EQ(Scenes::ActiveName(), "Second");
    EXPECT_FALSE(FindObject("Old"));
    EXPECT_TRUE(kept);
}

// Lit is written against Post but is applied here to TallPost. Its lamp hangs on the Arm that
// TallPost has raised, hence the height of 9. The label goes to the mixin's own parameter, which
// points to the Lamp that the mixin adds.
TEST_F(Loading, AMixinMakesItsChangesToAnotherTemplate) {
    WriteAsset("templates/TallPost.yaml",
               "{template: Post, overrides: {Arm: {position: [0, 9, 0]}}}");
    WriteAsset("templates/Lit.yaml", R"(
template: Post
parameters: {label: Arm/Lamp:Probe.text}
overrides:
  Arm: {children: [{name: Lamp, components: {Probe: {other: /Arm}}}]})");

    const auto post = Spawn("{template: TallPost, mixin: Lit, with: {label: amber}}");
    const auto lamp = post->FindChild("Arm/Lamp")->GetComponent<Probe>();
    EXPECT_EQ(lamp->GetTransform().Position().y, 9);
    EXPECT_EQ(lamp->text, "amber");
    EXPECT_EQ(&lamp->other->GetObject(), post->FindChild("Arm").Get());
}

TEST_F(Loading, AHeldLoadStopsAtNineTenthsUntilTheFrameAfterItIsAllowed) {
    LoadScene("First");
    const auto load = Scenes::LoadAsync("Second");
    load->AllowActivation(false);
    RunFrames();
    EXPECT_LT(load->Progress(), 0.8f);
    Run(1s);
    EXPECT_EQ(load->Progress(), 0.9f);

    // Permission is given from within a frame, by the old scene's object. That frame must still
    // end without the new scene, which appears in the one after.
    Probe::reactions["Old.Frame"] = [&](Probe&) { load->AllowActivation(true); };
    RunFrames();
    EXPECT_FALSE(FindObject("New"));
    RunFrames();
    EXPECT_TRUE(FindObject("New"));
    EXPECT_TRUE(load->IsDone());
}

}  // namespace
}  // namespace kerbside
