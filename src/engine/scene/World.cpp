/*
 * Drives components from creation to deletion. Objects start dormant; Admit links them in and
 * Refresh works out which are active, then runs OnCreate and OnEnable. OnStart waits for
 * StartNewcomers, which RunHook calls before its own hook. Destruction marks members as dying,
 * runs OnDisable and OnDestroy, expires handles and moves the memory to the graveyard, which
 * FinishFrame or ClearAll empties. Hooks can change the scene during a walk, so loops hold Refs
 * and test them again.
 */
#include "engine/scene/World.h"

#include <array>
#include <bit>

#include "engine/base/Launch.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/scene/AwakeWhileAuthoring.h"
#include "engine/scene/Scheduler.h"

namespace kerbside {
namespace {

constexpr std::array listedHooks{Type::Frame, Type::LateFrame, Type::PhysicsStep};

size_t ListOf(Type::Hook hook) {
    // The bit's position is the index into hookLists and sweptAt: Frame (1) gives 0, LateFrame (2)
    // gives 1, PhysicsStep (4) gives 2. Other hooks have no list.
    return static_cast<size_t>(std::countr_zero<unsigned>(hook));
}

bool TakesHooks(const Component& component) {
    // While authoring, Refresh leaves all other components uncreated, so Deliver skips them as
    // well.
    return Launch::Current().mode != Launch::Mode::Author ||
           dynamic_cast<const AwakeWhileAuthoring*>(&component);
}

void CollectObjects(SceneObject& object, std::vector<Ref<SceneObject>>& found) {
    found.emplace_back(object);
    for (Transform* child : object.GetTransform().ChildList()) {
        CollectObjects(child->GetObject(), found);
    }
}

}  // namespace

World& World::Current() {
    return PerRun<World>();
}

void World::ReportFault(Ref<SceneMember> member, const std::exception& error) {
    if (member) {
        Log::Fault("{} ({}): {}", member->Path(), member->GetType().name, error.what());
    } else {
        Log::Fault("{}", error.what());
    }
}

void World::Deliver(SceneObject& object, const std::function<void(Component&)>& hook,
                    unsigned overriding) {
    // The default of 0 passes this test on every object. Otherwise all the requested bits must be
    // present, here and on each component's type.
    if ((object.componentHooks & overriding) != overriding) return;
    // The receivers are gathered first, because a hook may add or remove components. An object
    // rarely has more than a few, and those are kept on the stack: contacts call this very often.
    constexpr size_t inPlace = 8;
    std::array<Ref<Component>, inPlace> first;
    std::vector<Ref<Component>> rest;
    size_t count = 0;
    for (const auto& component : object.components) {
        if (!component->created || (component->type->hooks & overriding) != overriding) continue;
        if (count < inPlace) {
            first[count] = *component;
        } else {
            rest.emplace_back(*component);
        }
        ++count;
    }
    for (size_t i = 0; i < count; ++i) {
        // With ten receivers, indices 8 and 9 read rest[0] and rest[1]. The Ref is tested before
        // the call because an earlier hook may have destroyed the component.
        const Ref<Component>& component = i < inPlace ? first[i] : rest[i - inPlace];
        if (component) Protect(component, [&] { hook(*component); });
    }
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
    std::vector<Ref<SceneObject>> all;
    for (Transform* root : roots) CollectObjects(root->GetObject(), all);
    for (const Ref<SceneObject>& object : all) {
        if (object && object->activeInHierarchy) Deliver(*object, hook);
    }
}

SceneObject& World::CreateDormant(std::string name, const Type& transformType) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name), transformType));
    object->slot = objects.size();
    return *objects.emplace_back(std::move(object));
}

void World::Admit(const std::vector<Ref<SceneObject>>& newcomers, Ref<Transform> parent,
                  const std::function<void()>& place) {
    for (const Ref<SceneObject>& object : newcomers) {
        if (parent) {
            object->transform->Link(parent.Get());
        } else {
            MoveRoot(*object->transform, true);
        }
    }
    if (place) place();
    Refresh(newcomers);
}

void World::MoveRoot(Transform& transform, bool isRoot) {
    bool& inScene = transform.GetObject().inScene;
    if (inScene == isRoot) return;
    inScene = isRoot;
    if (isRoot) {
        roots.push_back(&transform);
    } else {
        std::erase(roots, &transform);
    }
}

void World::Refresh(const std::vector<Ref<SceneObject>>& tops) {
    // Every flag is right before the first hook runs, so hooks can find what comes after them.
    std::vector<Ref<Component>> changed;
    for (const Ref<SceneObject>& top : tops) {
        const Transform* parent = top->transform->parent;
        Propagate(*top, parent ? parent->GetObject().activeInHierarchy : top->inScene, changed);
    }
    // Propagate lists a parent's components before its children's. This pass gives each one its
    // OnCreate and OnEnable together before moving on.
    for (const Ref<Component>& component : changed) Refresh(component);
}

void World::Propagate(SceneObject& object, bool parentIsActive,
                      std::vector<Ref<Component>>& changed) {
    const bool isActive = parentIsActive && object.active && !object.dying;
    // Children depend on their parent only through this flag, so an unchanged one ends the
    // descent. Switching on an object under an inactive parent changes nothing yet.
    if (object.activeInHierarchy == isActive) return;
    object.activeInHierarchy = isActive;
    ++structureVersion;

    for (const auto& component : object.components) {
        changed.emplace_back(*component);
        if (isActive) {
            Index(*component);
        } else {
            PerRun<Scheduler>().Stop(*component);
        }
    }
    for (Transform* child : object.transform->children) {
        Propagate(child->GetObject(), isActive, changed);
    }
}

void World::Index(Component& component) {
    // Serial 0 means not yet indexed. A component that is switched off and on again keeps its
    // serial, and so its place in FindMatching's order.
    if (component.serial != 0) return;
    component.serial = ++lastSerial;
    auto& list = byType[component.type];
    if (list.size() == list.capacity()) std::erase(list, nullptr);
    list.emplace_back(component);
}

void World::Refresh(Ref<Component> component) {
    if (!component || !TakesHooks(*component)) return;
    const auto isAwake = [&] {
        return component->GetObject().activeInHierarchy && !component->dying;
    };
    if (isAwake() && !component->created) {
        // Set before the call, so that a nested Refresh during OnCreate does not run it twice.
        component->created = true;
        Protect(component, [&] { component->OnCreate(); });
        if (!component) return;
    }

    // Asked afresh, because OnCreate may have switched something off.
    const bool shouldRun = isAwake() && component->enabled;
    if (component->running == shouldRun) return;
    component->running = shouldRun;
    ++structureVersion;
    if (shouldRun) Enlist(*component);
    Protect(component, [&] { shouldRun ? component->OnEnable() : component->OnDisable(); });
}

void World::Enlist(Component& component) {
    if (!component.started) unstarted.emplace_back(component);
    for (const Type::Hook hook : listedHooks) {
        // Picks a hook that the type overrides and the component is not yet listed for, which
        // prevents duplicates. With hooks 5 and listedFor 1, only PhysicsStep (4) is added.
        if (component.type->hooks & hook & ~component.listedFor) {
            component.listedFor |= hook;
            hookLists[ListOf(hook)].emplace_back(component);
        }
    }
}

void World::Start(Component& component) {
    // One that is not running leaves the unstarted list here, and Enlist enters it again when it
    // next runs.
    if (component.started || !component.running) return;
    component.started = true;
    Protect(component, [&] { component.OnStart(); });
}

void World::StartNewcomers() {
    // Starting adds to the list.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        if (Component* component = unstarted[i].Get()) Start(*component);
    }
    unstarted.clear();
}

void World::RunHook(Type::Hook hook) {
    StartNewcomers();
    const auto method = hook == Type::Frame       ? &Component::OnFrame
                        : hook == Type::LateFrame ? &Component::OnLateFrame
                                                  : &Component::OnPhysicsStep;
    auto& list = hookLists[ListOf(hook)];
    // The count is fixed first, so components that a hook enlists wait for the next call. Indexing
    // survives the vector growing.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->running && component->started) {
            Protect(component, [&] { (component->*method)(); });
        }
    }
    // A component stops running, or is destroyed, only along with a change of structure.
    uint64_t& swept = sweptAt[ListOf(hook)];
    // The initial mark is the largest value, not version 0, so the first call sweeps.
    if (swept == structureVersion) return;
    std::erase_if(list, [&](const Ref<Component>& component) {
        // Clearing the bit lets Enlist add the component again when it resumes.
        if (component && !component->running) component->listedFor &= ~hook;
        return !component || !component->running;
    });
    swept = structureVersion;
}

std::vector<Component*> World::FindMatching(Matcher matches) {
    Shortlist& shortlist = shortlists[matches];
    // Index only adds types to byType, so its size shows whether a new one has appeared. The
    // stored list pointers survive a rehash, which does not move an unordered_map's elements.
    if (shortlist.typesSeen != byType.size()) {
        shortlist.typesSeen = byType.size();
        shortlist.lists.clear();
        for (auto& [type, list] : byType) {
            std::erase(list, nullptr);
            if (list.empty() || type->Accepts(matches, *list.back()))
                shortlist.lists.emplace_back(type, &list);
        }
    }

    std::vector<Component*> found;
    for (const auto& [type, list] : shortlist.lists) {
        while (!list->empty() && !list->back()) list->pop_back();
        // A list that was empty when shortlisted may since have filled with a type that the
        // matcher rejects, so it is asked again.
        if (list->empty() || !type->Accepts(matches, *list->back())) continue;
        for (const Ref<Component>& component : *list) {
            if (component && component->GetObject().activeInHierarchy) found.push_back(&*component);
        }
    }
    // Merges the per-type lists by first activation: serials 1 and 4 of one type and 2 of another
    // come out as 1, 2, 4.
    std::ranges::sort(found, {}, &Component::serial);
    return found;
}

void World::Keep(SceneObject& object) {
    object.kept = true;
}

void World::DestroyLater(Ref<SceneMember> target, float gameSeconds) {
    doomed.push_back({target, Time::Now() + gameSeconds});
}

void World::FinishFrame() {
    // Destruction hooks add to the list.
    for (size_t i = 0; i < doomed.size(); ++i) {
        // A copy, because a hook that calls DestroyLater may reallocate the vector.
        const Doomed entry = doomed[i];
        if (entry.target && entry.due <= Time::Now()) DestroyNow(*entry.target);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
    graveyard.clear();
}

void World::DestroyNow(SceneMember& target) {
    SceneObject& object = target.GetObject();
    if (&target == &object || &target == object.transform) {
        DestroyObjects({object});
    } else {
        DestroyComponent(static_cast<Component&>(target));
    }
}

void World::ClearScene() {
    DestroyRoots(false);
}

void World::ClearAll() {
    // Whatever remains, such as template objects, is then buried tree by tree without hooks.
    DestroyRoots(true);
    while (!objects.empty()) Bury(objects.back()->transform->Root().GetObject());
    graveyard.clear();
}

void World::DestroyRoots(bool keptToo) {
    // Destruction hooks can make new objects, such as a singleton that has just gone.
    constexpr int maxRounds = 8;
    // The bound ends the loop even if every round's hooks make new objects. What the eighth
    // round's hooks create is still there after ClearScene.
    for (int round = 0; round < maxRounds; ++round) {
        std::vector<Ref<SceneObject>> leaving;
        for (Transform* root : roots) {
            if (keptToo || !root->GetObject().kept) leaving.emplace_back(root->GetObject());
        }
        DestroyObjects(leaving);
    }
}

void World::DestroyObjects(const std::vector<Ref<SceneObject>>& tops) {
    std::vector<Ref<SceneObject>> all;
    for (const Ref<SceneObject>& top : tops) {
        if (!top->dying) CollectObjects(*top, all);
    }
    std::vector<Ref<Component>> components;
    for (const Ref<SceneObject>& object : all) {
        object->dying = true;
        object->activeInHierarchy = false;
        for (const auto& component : object->components) components.emplace_back(*component);
    }
    // All hooks run before any handle expires, so that they can still reach each other.
    Retire(components);
    for (const Ref<SceneObject>& object : all) {
        // Burying a parent also buries its children, so their Refs are null by their turn.
        if (object) Bury(*object);
    }
}

void World::DestroyComponent(Component& component) {
    if (component.dying) return;
    const Ref<Component> handle = component;
    Retire({handle});
    // A hook may have destroyed the whole object, this component included.
    if (!handle) return;

    auto& siblings = component.GetObject().components;
    const auto entry = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    component.Expire();
    // Ownership moves out before the erase, which would otherwise delete the component at once.
    graveyard.push_back(std::move(*entry));
    siblings.erase(entry);
    ++structureVersion;
}

void World::Retire(const std::vector<Ref<Component>>& components) {
    std::vector<Ref<Component>> retiring;
    for (const Ref<Component>& component : components) {
        // The exchange returns the old flag, so a component named twice or already dying is
        // retired once.
        if (!std::exchange(component->dying, true)) retiring.push_back(component);
    }
    // For running components A and B the order is A's OnDisable, B's OnDisable, A's OnDestroy, B's
    // OnDestroy. One that was never created gets neither.
    for (const Ref<Component>& component : retiring) Refresh(component);
    for (const Ref<Component>& component : retiring) {
        if (component && component->created) Protect(component, [&] { component->OnDestroy(); });
    }
}

void World::Bury(SceneObject& object) {
    Transform& transform = *object.transform;
    // The loop over children below ends only because each child's burial takes it off its parent's
    // list here.
    if (transform.parent) transform.Link(nullptr);
    MoveRoot(transform, false);
    while (!transform.children.empty()) Bury(transform.children.back()->GetObject());

    for (const auto& component : object.components) component->Expire();
    object.Expire();

    // The slot is the index in objects, so no search is needed. Removing slot 1 of five moves the
    // object from slot 4 into slot 1 and renumbers it.
    const size_t slot = object.slot;
    std::swap(objects[slot], objects.back());
    objects[slot]->slot = slot;
    graveyard.push_back(std::move(objects.back()));
    objects.pop_back();
    ++structureVersion;
}

}  // namespace kerbside
