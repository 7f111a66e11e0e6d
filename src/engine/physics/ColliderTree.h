#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Volume.h"

namespace kerbside {

class Collider;

/// Finds colliders by their bounding boxes, in a time that hardly grows with their number.
class ColliderTree {
public:
    struct Leaf;

    ColliderTree();
    ~ColliderTree();

    Leaf* Insert(Collider& collider, const Volume& volume);
    void Move(Leaf* leaf, const Volume& volume);
    void Remove(Leaf* leaf);

    /// Appends the colliders that may touch a volume.
    void FindNear(const Volume& volume, std::vector<Collider*>& found) const;

    /// Appends the colliders that a ray may hit. `direction` has length 1.
    void FindAlong(Vec3 origin, Vec3 direction, float length, std::vector<Collider*>& found) const;

private:
    struct Nodes;
    std::unique_ptr<Nodes> nodes;
};

}  // namespace kerbside
