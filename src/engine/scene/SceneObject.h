#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace kerbside {

/// A named thing in the world: a transform and the components that give it behaviour.
class SceneObject final : public SceneMember {
public:
    static void Describe(TypeInfo<SceneObject>& type);
    const Type& GetType() const override;
    ~SceneObject() override;

    void SetName(std::string value) { name = std::move(value); }
    void SetTag(std::string value) { tag = std::move(value); }
    void SetLayer(int value) {
        layer = value;
        ++layerChanges;
    }
    /// Grows with every change of any object's layer, for those that keep objects by layer.
    static uint64_t LayerChanges() { return layerChanges; }

    /// The object's own switch.
    bool IsActive() const { return active; }
    /// It and all its ancestors are active, and it is in a scene rather than in a template.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    /// In the order they were added, the transform first. Hooks may change the list.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component of a described type or a subclass of it.
    Ref<Component> GetComponentOfType(const Type& type) const;
    Component& AddComponentOfType(const Type& type, std::string label = {});

    /// The descendant at a path such as "Post/Arm", active or not.
    Ref<SceneObject> FindChild(std::string_view path) const;

    /// The template that this object is the root of a copy of, if any.
    const std::string& TemplateName() const { return templateName; }

private:
    friend class Component;
    friend class Copier;
    friend class ObjectLoader;
    friend class SceneMember;
    friend class Transform;
    friend class World;

    SceneObject(std::string name, const Type& transformType);
    Component& Attach(const Type& type, std::string label);

    std::string name;
    std::string tag;
    std::string templateName;
    int layer = 0;
    std::vector<std::unique_ptr<Component>> components;
    /// Every hook that a component of it has had, so that a delivery can pass it by at once.
    unsigned componentHooks = 0;
    Transform* transform = nullptr;
    size_t slot = 0;  ///< Its index among the world's objects.
    bool active = true;
    bool activeInHierarchy = false;
    bool inScene = false;  ///< Of a root: it is part of the running world.
    bool kept = false;     ///< Of a root: it survives scene loads.
    bool dying = false;

    static inline uint64_t layerChanges = 0;
};

inline Transform& SceneMember::GetTransform() const {
    return *owner->transform;
}
inline const std::string& SceneMember::Name() const {
    return owner->name;
}
inline const std::string& SceneMember::Tag() const {
    return owner->tag;
}
inline int SceneMember::Layer() const {
    return owner->layer;
}

/// Where a new object goes. What is left out stays as the source has it relative to its parent.
struct Placement {
    Ref<Transform> parent;
    std::optional<Vec3> position;  ///< In the world.
    std::optional<Quat> rotation;  ///< In the world.
};

/// An empty, active object.
Ref<SceneObject> CreateObject(std::string name, Ref<Transform> parent = {});

/// Copies an object, live or of a template, with all below it. The copy is named after the source
/// followed by "(Clone)", and its creation hooks have run on return.
Ref<SceneObject> Instantiate(Ref<SceneObject> source, const Placement& placement = {});

/// Copies a component's object, and returns the component's counterpart.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> source, const Placement& placement = {}) {
    const Ref<SceneObject> copy = Instantiate(source->GetObject(), placement);
    return copy ? copy->GetComponent<T>() : nullptr;
}

/// Destroys an object with all below it, or one component, at the end of the frame. None is
/// ignored.
void Destroy(Ref<SceneMember> target);
void DestroyAfter(Ref<SceneMember> target, float gameSeconds);
void DestroyNow(Ref<SceneMember> target);

/// Lets the root above this object survive scene loads.
void KeepAcrossScenes(Ref<SceneMember> member);

/// A component on a new object that survives scene loads.
template <class T>
Ref<T> CreateKept(std::string name) {
    const Ref<SceneObject> object = CreateObject(std::move(name));
    KeepAcrossScenes(object);
    return object->AddComponent<T>();
}

// Searches see active objects only.

/// By name, or by a path such as "Canvas/FWindow" whose first name may be anywhere.
Ref<SceneObject> FindObject(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);
std::vector<Component*> FindMatching(Matcher matches);

/// In order of creation, disabled ones and subclasses included.
template <class T>
std::vector<Ref<T>> FindComponents() {
    return SceneMember::Narrow<T>(FindMatching(&IsA<T>));
}

template <class T>
Ref<T> FindComponent() {
    const std::vector<Component*> found = FindMatching(&IsA<T>);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}

}  // namespace kerbside
