/*
 * Passes a component's requests on to the Scheduler of the current run, with the component itself
 * as the owner of each task and delayed call. Starting a task by name takes a detour: the
 * described method is looked up and called, and the Task it returns comes back to the typed
 * StartTask.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"

namespace kerbside {

void Component::Describe(TypeInfo<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Before creation only the flag is stored, and the World hears of later changes alone.
    if (created) World::Current().Refresh(this);
}

TaskHandle Component::StartTask(Task task, std::string_view name) {
    if (!GetObject().IsActiveInHierarchy()) {
        Log::Warning("No task can start on {}, which is inactive", Path());
        return {};
    }
    return PerRun<Scheduler>().Start(*this, std::move(task), name);
}

void Component::StartTask(std::string_view method, const Value& argument) {
    if (const MethodInfo* found = type->FindMethod(method, !argument.IsNone())) {
        // Call takes a void pointer and casts it back as an Object, so the conversion to Object*
        // has to happen here, while the type is known.
        found->Call(static_cast<Object*>(this), argument);
    } else {
        Log::Fault("{}: {} describes no task '{}'", Path(), type->name, method);
    }
}

void Component::StopTask(std::string_view name) {
    // An empty name stops nothing; stopping every task is left to StopAllTasks.
    if (!name.empty()) PerRun<Scheduler>().Stop(*this, name);
}

void Component::StopAllTasks() {
    PerRun<Scheduler>().Stop(*this);
}

void Component::CallAfter(std::string_view method, float delay) {
    // The -1 stands where CallRepeating passes its interval, since this call happens once.
    PerRun<Scheduler>().Call(*this, method, delay, -1);
}

void Component::CallRepeating(std::string_view method, float delay, float interval) {
    PerRun<Scheduler>().Call(*this, method, delay, interval);
}

void Component::CancelCalls(std::string_view method) {
    PerRun<Scheduler>().CancelCalls(*this, method);
}

bool Component::IsCallPending(std::string_view method) const {
    return PerRun<Scheduler>().IsCallPending(*this, method);
}

}  // namespace kerbside
