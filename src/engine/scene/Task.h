#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace kerbside {

/// A coroutine that a component runs over several frames. Inside one, `co_await` a Wait or another
/// Task. Take arguments by value: the caller is long gone when the task resumes.
class [[nodiscard]] Task {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Task() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    }

private:
    friend class Scheduler;

    explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// What a task is waiting for; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Condition };

    explicit Wait(Kind kind, double due = 0, std::function<bool()> condition = {})
        : kind(kind), due(due), condition(std::move(condition)) {}

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> frame);
    void await_resume() const {}

private:
    friend class Scheduler;

    Kind kind;
    double due;
    std::function<bool()> condition;
};

Wait NextFrame();
/// After the frame has been drawn. From there, the next end of frame is a frame later.
Wait EndOfFrame();
/// Of game time; at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Tested at once and then every frame. Capture by reference: the task's locals stay alive.
Wait Until(std::function<bool()> condition);

struct RunningTask;

class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    /// A task that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningTask> task;
};

}  // namespace kerbside
