/*
 * Plays a small rig with two arms and checks the joint angles and states that come of clips,
 * cross-fades, parameters and triggers. The fixture spawns the animator and runs one frame before
 * a test begins. The last test uses a whole figure instead, to see how a hand follows a goal in
 * the world.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/base/Yaml.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

using testing::HasSubstr;

class Animation : public EngineTest {
protected:
    Animation() {
        WriteAsset("animations/Signal.yaml", R"(
joints: {Post: {LeftArm: ~, RightArm: ~}}
clips:
  Down: {}
  Up: {joints: {LeftArm: {roll: 80}}}
  Swing: {seconds: 2, mirror: 0.5, joints: {LeftArm: {pitch: [0, 40], roll: 10}}}
  Rise: {once: true, joints: {LeftArm: {roll: [0, 30]}}}
transitions:
  - {when: {wind: {atLeast: 5}}, to: Swing}
  - {when: {clear: true}, from: Down, to: Up}
  - {trigger: Drop, to: Down}
)");
        animator = Spawn("components: {Animator: {rig: Signal}}")->GetComponent<Animator>();
        RunFrames();
    }

    // Poses are numbered in the order the rig lists its joints: Post is 0, LeftArm 1 and RightArm
    // 2.
    Vec3 LeftArm() const { return animator->Pose(1).angles; }
    Vec3 RightArm() const { return animator->Pose(2).angles; }

    Ref<Animator> animator;
};

// Three seconds are one and a half laps of Swing, where the pitch is at its peak of 40. The right
// arm runs half a lap apart, so its pitch is 0, and mirroring turns the roll of 10 into -10. Rise
// plays once and must stay at its last value.
TEST_F(Animation, ClipsLoopMirrorAndHold) {
    animator->Play("Swing");
    Run(3s);
    EXPECT_THAT(LeftArm(), IsNear(Vec3(40, 0, 10), 0.1));
    EXPECT_THAT(RightArm(), IsNear(Vec3(0, 0, -10), 0.1));

    animator->Play("Rise");
    Run(2500ms);
    EXPECT_NEAR(LeftArm().z, 30, 0.01);
}

// Thirty frames are half of the 1 s fade, so the roll is 40 of 80. Had each call restarted the
// fade, it would have stayed near 0. The fade to Down must set out from that 40.
TEST_F(Animation, ACrossFadeIsNotRestartedAndCanBeInterruptedWithoutAJump) {
    for (int frame = 0; frame < 30; ++frame) {
        animator->CrossFade("Up", 1);
        RunFrames();
    }
    EXPECT_NEAR(LeftArm().z, 40, 0.1);

    animator->CrossFade("Down", 0.2f);
    EXPECT_NEAR(LeftArm().z, 40, 0.1);
    Run(250ms);
    EXPECT_EQ(LeftArm().z, 0);
}

// The rule for clear applies only from Down, so Swing stays even after the wind drops. Drop leads
// to Down, and from there the still-set clear leads on to Up.
TEST_F(Animation, ParametersAndTriggersLeadFromStateToState) {
    animator->SetFloat("wind", 6);
    RunFrames();
    EXPECT_EQ(animator->State(), "Swing");

    animator->SetFloat("wind", 0);
    animator->SetBool("clear", true);
    RunFrames();
    EXPECT_EQ(animator->State(), "Swing");

    animator->SetTrigger("Drop");
    RunFrames();
    EXPECT_EQ(animator->State(), "Down");
    RunFrames(2);
    EXPECT_EQ(animator->State(), "Up");
}

TEST_F(Animation, MistakesAreNamed) {
    animator->Play("Sideways");
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(HasSubstr("Sideways")));
    EXPECT_EQ(animator->State(), "Down");

    const auto read = [] {
        Rig(yaml::Parse("joints: {A: ~}\nclips: {Nod: {joints: {B: {x: 1}}}}", "Bad.yaml"));
    };
    EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(HasSubstr("Bad.yaml:2")));
}

TEST_F(Animation, AHandKeepsToItsGoalAsFarAsItCanReach) {
    const Ref<SceneObject> person =
        Spawn("{template: People/Figure, position: [5, 0, 5], rotation: [0, 90, 0], scale: 2}");
    const Ref<Figure> figure = person->GetComponent<Figure>();
    Transform& goal = CreateObject("Goal")->GetTransform();
    // The point is given in the figure's own space, so its turn and its scale of 2 are included in
    // the goal.
    goal.SetPosition(person->GetTransform().PointToWorld({0.3f, 1.05f, 0.25f}));
    person->GetComponent<Animator>()->SetGoal(Limb::RightHand, goal);
    person->GetComponent<Animator>()->Play("IdleWalk");
    Run(300ms);
    EXPECT_THAT(*figure->JointPosition("RightHand"), IsNear(goal.Position(), 0.01));

    // The goal is now far out of reach, so the hand must stop 0.78 from the shoulder on the
    // straight line towards it.
    goal.SetPosition({50, 2, 5});
    const Vec3 shoulder = *figure->JointPosition("RightArm");
    EXPECT_THAT(*figure->JointPosition("RightHand"),
                IsNear(MoveTowards(shoulder, goal.Position(), 0.78f), 0.02));
}

}  // namespace
}  // namespace kerbside
