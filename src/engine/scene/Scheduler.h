#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class MethodInfo;

/// Resumes the components' tasks and makes their delayed calls.
class Scheduler {
public:
    TaskHandle Start(Component& owner, Task task, std::string_view name);
    /// Stops the owner's tasks of one name, or with no name all of them.
    void Stop(const Component& owner, std::string_view name = {});
    /// Parks the task that is running now.
    void Suspend(std::coroutine_handle<> frame, Wait wait);

    /// A negative interval makes the call only once.
    void Call(Component& owner, std::string_view method, float delay, float interval);
    void CancelCalls(const Component& owner, std::string_view method);
    bool IsCallPending(const Component& owner, std::string_view method) const;

    void RunDue();
    void RunEndOfFrame();

private:
    struct DelayedCall {
        Ref<Component> owner;  ///< None once the call is over.
        const MethodInfo* method;
        double due;
        float interval;
    };

    void MakeDueCalls();
    void ResumeDue(bool atEndOfFrame);
    void Resume(RunningTask& task);
    static bool IsDue(const RunningTask& task, bool atEndOfFrame);

    std::vector<std::shared_ptr<RunningTask>> tasks;
    std::vector<DelayedCall> calls;
    RunningTask* current = nullptr;
};

}  // namespace kerbside
