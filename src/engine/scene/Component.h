#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/SceneMember.h"
#include "engine/scene/Task.h"

namespace kerbside {

class Collider;
struct Collision;
template <class T>
class TypeInfo;

/// The base of all behaviour. An exception that leaves a hook is logged as a fault, and play goes
/// on.
class Component : public SceneMember {
public:
    static void Describe(TypeInfo<Component>& type);
    const Type& GetType() const final { return *type; }

    /// Once, as soon as the object is active, even when the component is disabled. Authored fields,
    /// the pose and the parents are in place.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, just before the first frame or physics hook.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    /// After all frame hooks, tasks, tweens and animation.
    virtual void OnLateFrame() {}
    virtual void OnPhysicsStep() {}
    /// Also when the object is deactivated or destroyed.
    virtual void OnDisable() {}
    /// Only if OnCreate has run.
    virtual void OnDestroy() {}

    // Contacts also reach a disabled component.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    /// After a scene's components have been created, and before they start.
    virtual void OnSceneLoaded(const std::string& /*scene*/) {}

    /// The world pose of a running component's object has changed. Not called again until the pose
    /// has been read. It runs in the middle of the change, so it should only take a note.
    virtual void OnTransformMoved() {}

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Between OnEnable and OnDisable: enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return running; }
    bool IsCreated() const { return created; }

    /// Tells apart components of one type on one object: "hide" in `UITween#hide`.
    const std::string& Label() const { return label; }

    /// Runs the task up to its first wait. It ends when the object is deactivated or the component
    /// destroyed, and does not start on an inactive object.
    TaskHandle StartTask(Task task, std::string_view name = {});
    /// Starts the described method of that name, which returns a Task.
    void StartTask(std::string_view method, const Value& argument = {});
    void StopTask(std::string_view name);
    void StopAllTasks();

    /// Calls the described method after `delay` seconds of game time, also while disabled.
    void CallAfter(std::string_view method, float delay);
    void CallRepeating(std::string_view method, float delay, float interval);
    /// Cancels the delayed calls of one method, or with no name all of them.
    void CancelCalls(std::string_view method = {});
    bool IsCallPending(std::string_view method) const;

    /// Wraps a callback so that it does nothing once this component is gone.
    template <class Function>
    auto Guarded(Function function) {
        return [self = Ref<Component>(this), function = std::move(function)](auto&&... args) {
            if (self) function(std::forward<decltype(args)>(args)...);
        };
    }

private:
    friend class SceneObject;
    friend class World;

    const Type* type = nullptr;
    std::string label;
    uint64_t serial = 0;     ///< Rises in order of creation.
    unsigned listedFor = 0;  ///< The hook lists that hold it.
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool dying = false;
};

}  // namespace kerbside
