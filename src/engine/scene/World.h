#pragma once

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

namespace kerbside {

/// Owns the run's objects and takes their components through life. Only the engine speaks to it.
class World {
public:
    static World& Current();

    /// Runs game code on a member's behalf, and logs what it throws as a fault.
    template <class Function>
    static void Protect(Ref<SceneMember> member, Function&& function) {
        try {
            function();
        } catch (const std::exception& error) {
            ReportFault(member, error);
        }
    }

    /// The same for a target that may be no member, which is looked at only if there is a fault.
    template <class Function>
    static void ProtectTarget(const Ref<Object>& target, Function&& function) {
        try {
            function();
        } catch (const std::exception& error) {
            ReportFault(target.As<SceneMember>(), error);
        }
    }

    /// Calls `hook` on each created component of an object, disabled ones included, protected.
    /// With `overriding`, only on those whose type overrides those hooks: the others would do
    /// nothing.
    static void Deliver(SceneObject& object, const std::function<void(Component&)>& hook,
                        unsigned overriding = 0);
    /// The same for every active object.
    void Broadcast(const std::function<void(Component&)>& hook);

    /// The top objects of the running world, oldest first.
    const std::vector<Transform*>& Roots() const { return roots; }
    /// Includes the objects of templates.
    size_t ObjectCount() const { return objects.size(); }
    /// Rises whenever something is created, destroyed, switched on or off, re-parented or
    /// reordered.
    uint64_t StructureVersion() const { return structureVersion; }

    /// An object outside the running world, on which no hooks run.
    SceneObject& CreateDormant(std::string name, const Type& transformType);
    /// Brings dormant roots to life, in order. `place` runs once they have their parent, and before
    /// any of their hooks.
    void Admit(const std::vector<Ref<SceneObject>>& newcomers, Ref<Transform> parent = {},
               const std::function<void()>& place = {});
    /// Destroys the running world's objects, except those kept across scenes.
    void ClearScene();
    void ClearAll();

    void StartNewcomers();
    void RunHook(Type::Hook hook);
    void FinishFrame();

    void DestroyLater(Ref<SceneMember> target, float gameSeconds);
    void DestroyNow(SceneMember& target);
    void Keep(SceneObject& object);
    std::vector<Component*> FindMatching(Matcher matches);

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;

    struct Doomed {
        Ref<SceneMember> target;
        double due;
    };

    static void ReportFault(Ref<SceneMember> member, const std::exception& error);

    /// Brings the activity of a subtree up to date, and runs the hooks that follow from it.
    void Refresh(const std::vector<Ref<SceneObject>>& tops);
    void Propagate(SceneObject& object, bool parentIsActive, std::vector<Ref<Component>>& changed);
    void Refresh(Ref<Component> component);
    /// Makes a component findable by its type.
    void Index(Component& component);
    void Enlist(Component& component);
    void Start(Component& component);
    void DestroyRoots(bool keptToo);
    void DestroyObjects(const std::vector<Ref<SceneObject>>& tops);
    void DestroyComponent(Component& component);
    void Retire(const std::vector<Ref<Component>>& components);
    void Bury(SceneObject& object);
    void MoveRoot(Transform& transform, bool isRoot);

    std::vector<std::unique_ptr<SceneObject>> objects;
    std::vector<Transform*> roots;
    std::unordered_map<const Type*, std::vector<Ref<Component>>> byType;
    /// For `FindMatching`: the lists of the types that a matcher accepts, or that had no component
    /// to ask about when the shortlist was drawn up.
    struct Shortlist {
        std::vector<std::pair<const Type*, std::vector<Ref<Component>>*>> lists;
        size_t typesSeen = 0;
    };
    std::unordered_map<Matcher, Shortlist> shortlists;
    std::array<std::vector<Ref<Component>>, 3> hookLists;
    /// The structure's version when each hook list was last cleared of components that stopped.
    std::array<uint64_t, 3> sweptAt{~uint64_t{0}, ~uint64_t{0}, ~uint64_t{0}};
    std::vector<Ref<Component>> unstarted;
    std::vector<Doomed> doomed;
    /// Destroyed, but not yet deleted, because their own code may still be on the stack.
    std::vector<std::unique_ptr<Object>> graveyard;
    uint64_t structureVersion = 0;
    uint64_t lastSerial = 0;
};

}  // namespace kerbside
