/*
 * Checks tasks, delayed calls, the clock and random draws against the time that Run and RunFrames
 * let pass. Game time follows Time::SetScale and real time does not, so tests change the scale to
 * tell the two apart.
 */
#include "engine/base/Calendar.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "support/Probe.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Timing : public ProbeTest {
protected:
    Ref<Probe> probe = Make<Probe>("A");
};

Task Count(int& counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++counter;
        co_await NextFrame();
    }
}

Task CountThenWait(int& counter) {
    co_await Count(counter, 2);
    co_await RealSeconds(1);
    counter = 10;
    co_await Seconds(1);
    counter = 20;
}

TEST_F(Timing, ATaskRunsAtOnceAndOnlyItsGameTimeWaitsStandStill) {
    Time::SetScale(0);
    int counter = 0;
    // Count adds 1 before its first wait, so the counter is 1 when StartTask returns.
    const TaskHandle task = probe->StartTask(CountThenWait(counter));
    EXPECT_EQ(counter, 1);
    Run(5s);
    EXPECT_EQ(counter, 10);

    // At half speed 1.9 s give 0.95 s of game time, short of the second awaited; the next 0.1 s
    // completes it.
    Time::SetScale(0.5f);
    Run(1.9s);
    EXPECT_TRUE(task.IsRunning());
    Run(0.1s);
    EXPECT_EQ(counter, 20);
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Timing, ATaskSurvivesDisablingButNotDeactivationOrItsName) {
    probe->StartTask("Tick", 1);
    probe->SetEnabled(false);
    Run(2s);
    probe->StopTask("Tick");
    Run(2s);
    EXPECT_EQ(probe->number, 2);

    probe->StartTask("Tick", 1);
    // Deactivation ends the task, and waking the object does not bring it back, so the number
    // stays at 2.
    probe->GetObject().SetActive(false);
    probe->GetObject().SetActive(true);
    Run(2s);
    EXPECT_EQ(probe->number, 2);
}

// The handle is taken by value, so it lives in the coroutine across the wait and can tell that its
// owner is gone.
Task DestroyOwnerThenThrow(Ref<Probe> owner) {
    co_await NextFrame();
    DestroyNow(owner->GetObject());
    owner->Poke();
}

TEST_F(Timing, ATaskMayDestroyItsOwnerAndWhatItThrowsIsAFault) {
    probe->StartTask(DestroyOwnerThenThrow(probe));
    RunFrames(2);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("destroyed")));
}

TEST_F(Timing, DelayedCallsRepeatOnGameTimeUntilCancelled) {
    // The calls fall at 0, 1 and 2 s, which makes 3 within 2.5 s. The first waits for a frame too.
    probe->CallRepeating("Add", 0, 1);
    EXPECT_EQ(probe->number, 0);
    Run(2.5s);
    Time::SetScale(0);
    Run(5s);
    EXPECT_EQ(probe->number, 3);

    Time::SetScale(1);
    probe->CancelCalls("Add");
    Run(5s);
    EXPECT_EQ(probe->number, 3);
}

TEST_F(Timing, ASlowFrameCostsLittleGameTimeButAllItsCalendarTime) {
    application->Step(3600);
    EXPECT_FLOAT_EQ(Time::Now(), Time::longestFrame);
    EXPECT_EQ(Calendar::Local().hour, 10);
    EXPECT_EQ(Calendar::Local().dayOfYear, 60);
}

TEST_F(Timing, TheSameSeedGivesTheSameDrawsWithinTheirBounds) {
    const auto draw = [] {
        std::vector<int> draws(200);
        // The upper bound is left out: 6 cannot come up, and the largest draw is 5.
        std::ranges::generate(draws, [] { return Random::Range(1, 6); });
        return draws;
    };
    const std::vector<int> first = draw();
    Restart();
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(std::ranges::min(first), 1);
    EXPECT_EQ(std::ranges::max(first), 5);
}

}  // namespace
}  // namespace kerbside
