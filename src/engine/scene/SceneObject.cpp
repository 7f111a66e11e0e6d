/*
 * Builds scene objects, attaches components to them and looks objects up by name, path or tag. An
 * object owns its components, while the current World handles what reaches beyond one object: new
 * objects and copies are passed to its Admit, changes of activity to its Refresh, and destruction
 * to its own methods. The searches by name and tag walk down from the World's roots and see active
 * objects only.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Copier.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"

namespace kerbside {
namespace {

/// Visits the active objects below `transforms` until `visit` returns true.
template <class Visit>
bool WalkActive(const std::vector<Transform*>& transforms, const Visit& visit) {
    // An inactive object ends the walk down its branch, since nothing below it can be active in
    // the hierarchy. any_of stops at the first true, so a visitor that returns false throughout
    // sees the whole active tree.
    return std::ranges::any_of(transforms, [&](const Transform* transform) {
        SceneObject& object = transform->GetObject();
        return object.IsActiveInHierarchy() &&
               (visit(object) || WalkActive(transform->ChildList(), visit));
    });
}

}  // namespace

SceneObject::SceneObject(std::string name, const Type& transformType) : name(std::move(name)) {
    // An object is its own owner, so the SceneMember accessors reach name, tag and transform
    // through one pointer for objects and components alike.
    owner = this;
    // The cast is unchecked: transformType must create a Transform or a subclass of it.
    transform = static_cast<Transform*>(&Attach(transformType, {}));
}

// Components go from the back, so the transform, attached first, is destroyed last and is still
// there for the others' destructors.
SceneObject::~SceneObject() {
    while (!components.empty()) components.pop_back();
}

void SceneObject::Describe(TypeInfo<SceneObject>& type) {
    type.Property("name", &SceneObject::Name, &SceneObject::SetName)
        .Property("tag", &SceneObject::Tag, &SceneObject::SetTag)
        .Property("active", &SceneObject::IsActive, &SceneObject::SetActive)
        .Method("SetActive", &SceneObject::SetActive);
}

const Type& SceneObject::GetType() const {
    return TypeOf<SceneObject>();
}

void SceneObject::SetActive(bool value) {
    if (active == value) return;
    active = value;
    World::Current().Refresh(std::vector<Ref<SceneObject>>{this});
}

Ref<Component> SceneObject::GetComponentOfType(const Type& type) const {
    for (const auto& component : components) {
        if (component->GetType().DerivesFrom(type)) return component.get();
    }
    return nullptr;
}

Component& SceneObject::Attach(const Type& type, std::string label) {
    if (!type.create) throw std::logic_error(type.name + " cannot be added to an object");
    // create() runs before owner, type and label are set, so a component's constructor cannot rely
    // on them.
    Component& component = *components.emplace_back(type.create());
    componentHooks |= type.hooks;
    component.owner = this;
    component.type = &type;
    component.label = std::move(label);
    return component;
}

Component& SceneObject::AddComponentOfType(const Type& type, std::string label) {
    Component& component = Attach(type, std::move(label));
    // On an object that is not active in the hierarchy, the component is only stored here, neither
    // indexed nor refreshed.
    if (activeInHierarchy) {
        World::Current().Index(component);
        World::Current().Refresh(component);
    }
    return component;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const Ref<Transform> found = transform->Find(path);
    return found ? &found->GetObject() : nullptr;
}

Ref<SceneObject> CreateObject(std::string name, Ref<Transform> parent) {
    World& world = World::Current();
    const Ref<SceneObject> object = world.CreateDormant(std::move(name), TypeOf<Transform>());
    world.Admit({object}, parent);
    return object;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> source, const Placement& placement) {
    const Ref<SceneObject> copy = Copier(*source).Copy();
    copy->SetName(source->Name() + "(Clone)");
    // The placement is in world space, and SetPosition and SetRotation convert it through the
    // transform's parent. They therefore go to Admit as a callback along with that parent, instead
    // of being called on the still unparented copy.
    World::Current().Admit({copy}, placement.parent, [&] {
        if (placement.position) copy->GetTransform().SetPosition(*placement.position);
        if (placement.rotation) copy->GetTransform().SetRotation(*placement.rotation);
    });
    return copy;
}

void Destroy(Ref<SceneMember> target) {
    DestroyAfter(target, 0);
}

void DestroyAfter(Ref<SceneMember> target, float gameSeconds) {
    if (target) World::Current().DestroyLater(target, gameSeconds);
}

void DestroyNow(Ref<SceneMember> target) {
    if (target) World::Current().DestroyNow(*target);
}

void KeepAcrossScenes(Ref<SceneMember> member) {
    World::Current().Keep(member->GetTransform().Root().GetObject());
}

Ref<SceneObject> FindObject(std::string_view name) {
    // For "Canvas/FWindow" the walk compares names with "Canvas" and then looks for "FWindow"
    // below a match. Without a slash, substr(0, npos) is the whole name.
    const size_t slash = name.find('/');
    Ref<SceneObject> found;
    WalkActive(World::Current().Roots(), [&](SceneObject& object) {
        if (object.Name() != name.substr(0, slash)) return false;
        found = slash == std::string_view::npos ? object : object.FindChild(name.substr(slash + 1));
        // FindChild looks into inactive objects too, so its result is tested here. A rejected one
        // lets the walk go on to other objects of the first name.
        if (found && !found->IsActiveInHierarchy()) found = nullptr;
        return static_cast<bool>(found);
    });
    return found;
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    Ref<SceneObject> found;
    WalkActive(World::Current().Roots(), [&](SceneObject& object) {
        if (object.Tag() == tag) found = object;
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    WalkActive(World::Current().Roots(), [&](SceneObject& object) {
        if (object.Tag() == tag) found.emplace_back(object);
        return false;
    });
    return found;
}

std::vector<Component*> FindMatching(Matcher matches) {
    return World::Current().FindMatching(matches);
}

}  // namespace kerbside
