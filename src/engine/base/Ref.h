#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "engine/base/Object.h"

namespace kerbside {

/// Thrown by the use of a Ref that is empty or whose object has been destroyed.
class DeadHandle : public std::logic_error {
    using logic_error::logic_error;
};

/// The part of a Ref that does not depend on its type.
class Handle {
public:
    explicit operator bool() const { return counter && *counter == generation; }

protected:
    Handle() = default;
    explicit Handle(const Object* object)
        : counter(object ? object->generation : nullptr),
          generation(object ? *object->generation & ~uint64_t{1} : 0) {}

    [[noreturn]] void ThrowDead() const;

    const uint64_t* counter = nullptr;
    uint64_t generation = 0;
};

/// A weak handle to a scene object or component, which tests as none once that is destroyed. A
/// forward declaration of T is enough to hold one.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Handle(object), pointer(object) {}
    Ref(T& object) : Ref(&object) {}

    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
        Ref(const Ref<Derived>& other)
        : Handle(other), pointer(other.Get()) {}

    /// Null when there is none.
    T* Get() const { return *this ? pointer : nullptr; }

    /// Throws DeadHandle when there is none.
    T* operator->() const {
        if (!*this) ThrowDead();
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// None unless the object is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// All dead handles equal each other and null.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(const T& other) const { return Get() == &other; }

private:
    T* pointer = nullptr;
};

}  // namespace kerbside
