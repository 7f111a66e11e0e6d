/*
 * Runs components' coroutines and delayed calls. Start runs a task at once up to its first wait,
 * which reaches Suspend and is recorded in the current RunningTask; RunDue and RunEndOfFrame later
 * resume the tasks whose wait is over. Stopping or cancelling only clears an entry's owner, and a
 * later pass erases the entry, so doing either from within a pass does not shift the indexes it
 * walks by.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"

namespace kerbside {

struct RunningTask {
    Ref<Component> owner;  ///< None once the task is over.
    std::string name;
    Task task;
    // The frame to resume: that of the deepest task when one awaits another.
    std::coroutine_handle<> innermost;
    Wait wait = NextFrame();
    int64_t waitingSince = 0;
};

namespace {

/// Sixty frames of a sixtieth of a second must count as a second.
bool HasCome(double due, double now) {
    // For a due time of 1 the bound is 0.99999, so a clock that has added up to 0.999995 passes.
    return now >= due - 1e-5;
}

}  // namespace

bool TaskHandle::IsRunning() const {
    const auto running = task.lock();
    return running && running->owner;
}

void TaskHandle::Stop() const {
    if (const auto running = task.lock()) running->owner = nullptr;
}

TaskHandle Scheduler::Start(Component& owner, Task task, std::string_view name) {
    // Read before the move below, which leaves task.frame empty.
    const std::coroutine_handle<> frame = task.frame;
    const auto running = std::make_shared<RunningTask>(
        RunningTask{owner, std::string(name), std::move(task), frame});
    // Listed before its first run, so that a Stop from within that run finds it.
    tasks.push_back(running);
    Resume(*running);
    return TaskHandle(running);
}

void Scheduler::Stop(const Component& owner, std::string_view name) {
    for (const auto& running : tasks) {
        if (running->owner == owner && (name.empty() || running->name == name)) {
            running->owner = nullptr;
        }
    }
}

void Scheduler::Suspend(std::coroutine_handle<> frame, Wait wait) {
    current->innermost = frame;
    current->wait = std::move(wait);
    current->waitingSince = Time::Frame();
}

void Scheduler::Resume(RunningTask& running) {
    // A running task may start another, which makes this call nest. Restoring the outer task lets
    // its next Suspend record the wait in the right entry.
    RunningTask* outer = std::exchange(current, &running);
    running.innermost.resume();
    current = outer;
    if (running.task.frame.done()) {
        // An exception that left the task was stored in its promise, and await_resume rethrows it
        // inside Protect. The exchange marks the task as over but still passes on its owner.
        World::Protect(std::exchange(running.owner, nullptr), [&] { running.task.await_resume(); });
    }
}

bool Scheduler::IsDue(const RunningTask& running, bool atEndOfFrame) {
    const Wait& wait = running.wait;
    // The end-of-frame pass and EndOfFrame waits match only each other. The test for the same
    // frame comes after this, so a task may begin such a wait and be resumed within one frame.
    if (atEndOfFrame || wait.kind == Wait::Kind::EndOfFrame) {
        return atEndOfFrame && wait.kind == Wait::Kind::EndOfFrame;
    }
    if (running.waitingSince == Time::Frame()) return false;
    switch (wait.kind) {
        case Wait::Kind::GameTime: return HasCome(wait.due, Time::Now());
        case Wait::Kind::RealTime: return HasCome(wait.due, Time::Real());
        case Wait::Kind::Condition: return wait.condition();
        default: return true;
    }
}

void Scheduler::ResumeDue(bool atEndOfFrame) {
    // The count is fixed first, so tasks started during the pass wait for a later one. Their
    // push_back may move the pointers, but not the RunningTask that the reference names.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        RunningTask& running = *tasks[i];
        World::Protect(running.owner, [&] {
            if (running.owner && IsDue(running, atEndOfFrame)) Resume(running);
        });
    }
    std::erase_if(tasks, [](const auto& running) { return !running->owner; });
}

void Scheduler::Call(Component& owner, std::string_view method, float delay, float interval) {
    if (const MethodInfo* found = owner.GetType().FindMethod(method)) {
        calls.push_back({owner, found, Time::Now() + delay, interval});
    } else {
        Log::Fault("{}: {} describes no method '{}'", owner.Path(), owner.GetType().name, method);
    }
}

void Scheduler::CancelCalls(const Component& owner, std::string_view method) {
    for (DelayedCall& call : calls) {
        if (call.owner == owner && (method.empty() || call.method->name == method)) {
            call.owner = nullptr;
        }
    }
}

bool Scheduler::IsCallPending(const Component& owner, std::string_view method) const {
    return std::ranges::any_of(calls, [&](const DelayedCall& call) {
        return call.owner == owner && call.method->name == method;
    });
}

void Scheduler::MakeDueCalls() {
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        // A copy, because the called method may add calls and so reallocate the vector.
        const DelayedCall call = calls[i];
        if (!call.owner || !HasCome(call.due, Time::Now())) continue;
        if (call.interval < 0) {
            // Cleared before the method runs, so that within it the call no longer counts as
            // pending.
            calls[i].owner = nullptr;
        } else {
            // With due 1, interval 0.5 and a clock at 3.2, the next due time is 3.2, not 1.5, so a
            // long frame leaves no backlog of calls.
            calls[i].due = std::max(call.due + call.interval, Time::Now());
        }
        Object* instance = call.owner.Get();
        World::Protect(call.owner, [&] { call.method->Call(instance); });
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::RunDue() {
    MakeDueCalls();
    ResumeDue(false);
}

void Scheduler::RunEndOfFrame() {
    ResumeDue(true);
}

}  // namespace kerbside
