#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace kerbside {

class Component;
class SceneObject;
class Transform;

/// Whether a search looks into inactive objects. The object it starts from always counts.
enum class Inactive { Skip, Include };

/// Whether it is an error that no component has a message's method.
enum class Receiver { Optional, Required };

/// Tests whether an object is of a class, without the tester knowing which.
using Matcher = bool (*)(const Object&);

template <class T>
bool IsA(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

/// What can be asked of a scene object and of any component on it alike.
class SceneMember : public Object {
public:
    SceneObject& GetObject() const { return *owner; }
    Transform& GetTransform() const;

    // These are always the object's.
    const std::string& Name() const;
    const std::string& Tag() const;
    int Layer() const;
    /// The names from the root down, for messages to developers.
    std::string Path() const;

    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(First(Reach::Self, Inactive::Include, &IsA<T>));
    }
    /// Searches this object, then its descendants depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(First(Reach::Down, inactive, &IsA<T>));
    }
    /// Searches this object, then its ancestors.
    template <class T>
    Ref<T> GetComponentInParents() const {
        return static_cast<T*>(First(Reach::Up, Inactive::Include, &IsA<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Narrow<T>(All(Reach::Self, Inactive::Include, &IsA<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Narrow<T>(All(Reach::Down, inactive, &IsA<T>));
    }

    /// T must be registered. Its creation hook has run on return, unless the object is inactive.
    template <class T>
    Ref<T> AddComponent() const {
        return static_cast<T&>(AddRegistered(typeid(T)));
    }

    /// Calls the described method of that name on each component of an active object, in order.
    /// ToValue makes an argument of any described type.
    void SendMessage(std::string_view method, const Value& argument = {},
                     Receiver receiver = Receiver::Optional) const;
    /// The same for this object and then each of its ancestors.
    void SendMessageUpwards(std::string_view method, const Value& argument = {},
                            Receiver receiver = Receiver::Optional) const;

    template <class T>
    static std::vector<Ref<T>> Narrow(const std::vector<Component*>& components) {
        std::vector<Ref<T>> narrowed;
        narrowed.reserve(components.size());
        for (Component* component : components) narrowed.emplace_back(static_cast<T*>(component));
        return narrowed;
    }

private:
    friend class SceneObject;
    enum class Reach { Self, Down, Up };

    Component* First(Reach reach, Inactive inactive, Matcher matches) const;
    std::vector<Component*> All(Reach reach, Inactive inactive, Matcher matches) const;
    Component& AddRegistered(const std::type_info& type) const;
    void Send(Reach reach, std::string_view method, const Value& argument, Receiver receiver) const;

    SceneObject* owner = nullptr;
};

}  // namespace kerbside
