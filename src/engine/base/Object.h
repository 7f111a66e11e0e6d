#pragma once

#include <cstdint>

namespace kerbside {

class Type;

/// Something that a Ref can point to: a scene object or a component.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The description of the object's most derived class.
    virtual const Type& GetType() const = 0;

private:
    friend class Handle;
    friend class World;

    /// Makes every Ref to this object test as none, ahead of its deletion.
    void Expire();

    /// A counter that outlives the object: even while it lives, odd once it has expired, and the
    /// next even number for whichever object gets it next.
    uint64_t* generation;
};

}  // namespace kerbside
