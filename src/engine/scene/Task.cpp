/*
 * Makes the waits that a task can co_await, and hands each to the run's Scheduler when the task
 * suspends on it.
 */
#include "engine/scene/Task.h"

#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/scene/Scheduler.h"

namespace kerbside {

void Wait::await_suspend(std::coroutine_handle<> frame) {
    PerRun<Scheduler>().Suspend(frame, std::move(*this));
}

Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}
Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
// The due time is fixed when the wait is made, not when it is awaited.
Wait Seconds(float seconds) {
    return Wait(Wait::Kind::GameTime, Time::Now() + seconds);
}
Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, Time::Real() + seconds);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

}  // namespace kerbside
