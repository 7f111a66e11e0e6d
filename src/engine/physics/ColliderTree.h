#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Volume.h"
#include "engine/scene/LayerMask.h"

namespace kerbside {

class Collider;

/// Finds colliders by their bounding boxes, in a time that hardly grows with their number.
class ColliderTree {
public:
    struct Leaf;

    /// How often colliders are added, removed or moved beyond their leaves. A tree of those that
    /// seldom change is searched quicker, at a cost for each change.
    enum class Changes { Seldom, Often };

    explicit ColliderTree(Changes changes);
    ~ColliderTree();

    Leaf* Insert(Collider& collider, const Volume& volume);
    void Move(Leaf* leaf, const Volume& volume);
    void Remove(Leaf* leaf);

    /// Counts the changes after which a search may find something else, or in another order.
    uint64_t Edition() const;

    /// Appends the colliders on the layers that may touch a volume, in an order that changes only
    /// with the tree.
    void FindNear(const Volume& volume, std::vector<Collider*>& found,
                  LayerMask layers = LayerMask::All()) const;
    /// The same for a box along the world's axes, given by its centre and half its size.
    void FindNear(Vec3 centre, Vec3 reach, std::vector<Collider*>& found,
                  LayerMask layers = LayerMask::All()) const;

    /// Appends the colliders on the layers that a ray may hit. `direction` has length 1.
    void FindAlong(Vec3 origin, Vec3 direction, float length, std::vector<Collider*>& found,
                   LayerMask layers = LayerMask::All()) const;

    /// Appends the colliders on the layers that any ray within a box, given by its corners, may
    /// hit. Until the tree changes, `FindAlongAmong` picks from them what `FindAlong` would find
    /// for each such ray, for less than a search of the tree each.
    void FindAround(Vec3 low, Vec3 high, std::vector<Collider*>& found,
                    LayerMask layers = LayerMask::All()) const;
    void FindAlongAmong(std::span<Collider* const> near, Vec3 origin, Vec3 direction, float length,
                        std::vector<Collider*>& found) const;

    /// What `FindAround` found about a place, for the searches near it that come again and again,
    /// kept by the caller between them.
    struct Nearby {
        std::vector<Collider*> found;
        Vec3 low;
        Vec3 high;
        LayerMask layers;
        uint64_t edition = 0;
        bool gathered = false;
    };
    /// Makes `nearby` hold what `FindAround` finds on the layers for a box, given by its corners.
    /// It looks again only once the box leaves the one it looked in, which is larger by `slack`
    /// all round, or once the tree has changed.
    void GatherAround(Nearby& nearby, Vec3 low, Vec3 high, LayerMask layers, float slack) const;
    /// Appends what `FindNear` finds for a box along the world's axes, in the same order, from
    /// what was gathered on the layers for a box that holds it.
    void FindNearAmong(const Nearby& nearby, Vec3 centre, Vec3 reach,
                       std::vector<Collider*>& found) const;

private:
    struct Nodes;
    std::unique_ptr<Nodes> nodes;
};

}  // namespace kerbside
