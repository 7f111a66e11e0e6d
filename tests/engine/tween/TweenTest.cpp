/*
 * Runs tweens on a real scene object for measured stretches of game time and checks where the
 * object stands and how often callbacks fired. `MoveTo()` starts the usual tween along x, `X()`
 * reads its effect, and `Count()` gives a callback that raises `calls`. The ease curves are
 * checked apart from this, by direct calls to `Evaluate()`.
 */
#include "engine/base/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

class Tweens : public EngineTest {
protected:
    Tween MoveTo(float x, float seconds) { return tween::LocalPositionAxis(mover, 0, x, seconds); }
    float X() const { return mover->LocalPosition().x; }
    std::function<void()> Count() {
        return [this] { ++calls; };
    }

    Ref<Transform> mover = CreateObject("Mover")->GetTransform();
    int calls = 0;
};

// The start is taken when the delay ends, so the move runs from 2 to 12. After 1.5 s it is
// half-way, where the default ease has covered 0.75: 2 + 7.5 = 9.5. The mover being inactive does
// not hold it up, but a time scale of 0 does.
TEST_F(Tweens, EaseOutOnGameTimeFromWhereTheDelayLeftThem) {
    MoveTo(10, 1).Delay(1).Relative().OnComplete(mover, Count());
    Run(0.5s);
    mover->SetLocalPosition({2, 0, 0});
    mover->GetObject().SetActive(false);
    Run(1s);
    Time::SetScale(0);
    Run(1s);
    EXPECT_NEAR(X(), 9.5f, 1e-3);

    Time::SetScale(1);
    Run(0.5s);
    EXPECT_EQ(X(), 12);
    EXPECT_EQ(calls, 1);
}

// At 1.25 s, a quarter into the second loop of a move by 4: Restart is at 1 again, Yoyo on its way
// back at 4 - 1 = 3, Incremental at 4 + 1 = 5.
TEST_F(Tweens, LoopsRestartReturnOrAddUp) {
    const std::pair<LoopType, float> cases[] = {
        {LoopType::Restart, 1}, {LoopType::Yoyo, 3}, {LoopType::Incremental, 5}};
    for (const auto& [type, expected] : cases) {
        mover->SetLocalPosition({});
        const Tween tween = MoveTo(4, 1).Eased(Ease::Linear).Loops(Tween::endless, type);
        Run(1.25s);
        EXPECT_NEAR(X(), expected, 1e-3);
        // The loops are endless, so a tween left alive would go on moving the object during the
        // next case.
        tween.Kill();
    }
}

TEST_F(Tweens, ASequencePlaysItsPartsInTurnInEveryLoop) {
    const Tween sequence = tween::Sequence()
                               .Append(MoveTo(4, 1))
                               .AppendInterval(1)
                               .Append(tween::Sequence().Append(MoveTo(8, 1).Eased(Ease::Linear)))
                               .AppendCall(mover, Count())
                               .Loops(2);
    // A loop lasts 3 s: at 1.5 s the interval holds x at 4, at 2.5 s the nested sequence is
    // half-way from 4 to 8, and at 3 s the call is made.
    for (int loop = 0; loop < 2; ++loop) {
        Run(1.5s);
        EXPECT_EQ(X(), 4);
        Run(1s);
        EXPECT_NEAR(X(), 6, 1e-3);
        Run(0.5s);
    }
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweens, KillingNeverCompletesEvenFromInsideACallback) {
    // Created first, so its callback kills the move of zero length before that one can complete.
    // Neither acts at creation: x is still 0 until time runs.
    tween::DelayedCall(mover, 0, [] { tween::KillAll(); });
    MoveTo(1, 0).OnComplete(mover, Count());
    EXPECT_EQ(X(), 0);
    Run(1s);
    EXPECT_EQ(calls, 0);

    // `Complete()` jumps to the end and calls back at once, with no frame in between.
    MoveTo(5, 9).OnComplete(mover, Count()).Complete();
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(calls, 1);
}

// The owner takes three roles here: listener for another object's tween, owner of a delayed call,
// and target of a tween whose listener lives on. Its destruction must silence all three.
TEST_F(Tweens, AreDroppedWithTheirTargetOrOwner) {
    const auto owner = CreateObject("Owner");
    MoveTo(1, 1).OnComplete(owner, Count());
    tween::DelayedCall(owner, 1, Count());
    tween::Scale(owner->GetTransform(), {}, 1).OnComplete(mover, Count());
    Destroy(owner);
    Run(2s);
    EXPECT_EQ(calls, 0);
}

// From 0 to 340 the short way is 20 degrees backwards, so half-way is 350. The literal turn then
// starts from that 350 and passes through 180 on its way to 10.
TEST_F(Tweens, TurnsGoTheShortWayUnlessLiteral) {
    tween::Angles(mover, {0, 340, 0}, 1).Eased(Ease::Linear);
    Run(0.5s);
    EXPECT_NEAR(mover->Angles().y, 350, 0.01);
    tween::KillByTarget(mover);
    tween::Angles(mover, {0, 10, 0}, 1, tween::Turn::Literal).Eased(Ease::Linear);
    Run(0.5s);
    EXPECT_NEAR(mover->Angles().y, 180, 0.01);
}

TEST(Eases, FollowTheirCurvesFromNoughtToOne) {
    // The usual in and out curves; an in-out form runs the in curve to half-way and mirrors it.
    const std::tuple<Ease, float, float> points[] = {
        {Ease::OutBounce, 0.2f, 0.3025f},     {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.8f, 0.94f},       {Ease::OutBounce, 0.95f, 0.984531f},
        {Ease::InBounce, 0.3f, 0.069375f},    {Ease::InOutBounce, 0.25f, 0.117188f},
        {Ease::InOutBounce, 0.6f, 0.65125f},  {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::OutElastic, 0.3f, 0.875f},     {Ease::InElastic, 0.9f, -0.25f},
        {Ease::InOutElastic, 0.45f, -0.125f}, {Ease::OutBack, 0.5f, 1.087697f},
        {Ease::InBack, 0.5f, -0.087698f},     {Ease::InOutBack, 0.8f, 1.049676f},
        {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutCirc, 0.5f, 0.866025f},
    };
    // For example, InOutBounce at 0.25 is half of InBounce at 0.5: (1 - 0.765625) / 2 = 0.117188.
    for (const auto& [ease, progress, value] : points) {
        EXPECT_NEAR(Evaluate(ease, progress), value, 1e-4)
            << static_cast<int>(ease) << " at " << progress;
    }
    // Goes through the eases by number, with InOutBounce as the upper bound; one declared after it
    // would not be tried. The ends must be exact, not merely near.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (const float end : {0.0f, 1.0f}) {
            EXPECT_EQ(Evaluate(static_cast<Ease>(ease), end), end) << ease;
        }
    }
}

}  // namespace
}  // namespace kerbside
