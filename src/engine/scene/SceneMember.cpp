/*
 * Searches the components around a scene member and delivers messages to them by method name. Walk
 * does the moving through the hierarchy, and its visitor decides when to stop: First ends at a
 * match, while All runs to the end. Send collects its receivers through All before it calls the
 * first one. The choice about inactive objects affects only the way down; the starting object and
 * its parents are searched regardless.
 */
#include "engine/scene/SceneMember.h"

#include "engine/base/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"

namespace kerbside {
namespace {

/// Visits components until `visit` returns true, and returns whether it did.
template <class Visit>
bool Walk(const SceneObject& object, bool down, bool up, Inactive inactive, const Visit& visit) {
    // An object's own components come before those of its children, and on the way up the nearest
    // object comes first.
    for (const auto& component : object.Components()) {
        if (visit(*component)) return true;
    }
    const Transform& transform = object.GetTransform();
    // Going up takes precedence over going down, and no caller here asks for both. At the root
    // `down` is then false, which ends the walk with no match.
    if (up && transform.Parent()) {
        return Walk(transform.Parent()->GetObject(), down, up, inactive, visit);
    }
    return down && std::ranges::any_of(transform.ChildList(), [&](const Transform* child) {
               // An inactive child cuts off everything below it, including objects that are active
               // themselves.
               return (inactive == Inactive::Include || child->GetObject().IsActive()) &&
                      Walk(child->GetObject(), down, up, inactive, visit);
           });
}

}  // namespace

std::string SceneMember::Path() const {
    const Ref<Transform> parent = GetTransform().Parent();
    // Builds the path from the root down: a Button under Panel under Menu gives
    // "Menu/Panel/Button".
    return parent ? parent->Path() + "/" + Name() : Name();
}

Component* SceneMember::First(Reach reach, Inactive inactive, Matcher matches) const {
    // The commonest search by far, which many components make every frame, needs no walk.
    if (reach == Reach::Self) {
        for (const auto& component : owner->Components()) {
            if (component->GetType().Accepts(matches, *component)) return component.get();
        }
        return nullptr;
    }
    Component* found = nullptr;
    Walk(*owner, reach == Reach::Down, reach == Reach::Up, inactive, [&](Component& component) {
        if (component.GetType().Accepts(matches, component)) found = &component;
        // Returning true unwinds every level of the recursion, so a later match cannot replace the
        // first.
        return found != nullptr;
    });
    return found;
}

std::vector<Component*> SceneMember::All(Reach reach, Inactive inactive, Matcher matches) const {
    std::vector<Component*> found;
    Walk(*owner, reach == Reach::Down, reach == Reach::Up, inactive, [&](Component& component) {
        if (component.GetType().Accepts(matches, component)) found.push_back(&component);
        return false;
    });
    return found;
}

Component& SceneMember::AddRegistered(const std::type_info& type) const {
    const Type* described = TypeRegistry::Global().Find(type);
    if (!described) throw std::logic_error(Type::NameOf(type) + " is not registered");
    return owner->AddComponentOfType(*described);
}

void SceneMember::SendMessage(std::string_view method, const Value& argument,
                              Receiver receiver) const {
    Send(Reach::Self, method, argument, receiver);
}

void SceneMember::SendMessageUpwards(std::string_view method, const Value& argument,
                                     Receiver receiver) const {
    Send(Reach::Up, method, argument, receiver);
}

void SceneMember::Send(Reach reach, std::string_view method, const Value& argument,
                       Receiver receiver) const {
    bool received = false;
    for (const auto& component :
         Narrow<Component>(All(reach, Inactive::Include, &IsA<Component>))) {
        // Checked just before each call, because an earlier receiver may have destroyed this
        // component or deactivated its object.
        if (!component || !component->GetObject().IsActiveInHierarchy()) continue;
        if (const MethodInfo* found = component->GetType().FindMethod(method, !argument.IsNone())) {
            // Set ahead of the call, so a method that fails still counts as a receiver.
            received = true;
            // The instance travels as a void pointer and is read back as an Object, so it must be
            // converted to exactly that type first.
            Object* instance = component.Get();
            World::Protect(component, [&] { found->Call(instance, argument); });
        }
    }
    // One receiver anywhere along the reach is enough; components without the method are passed
    // over quietly.
    if (!received && receiver == Receiver::Required) {
        Log::Error("The message {} has no receiver on {}", method, Path());
    }
}

}  // namespace kerbside
