#include "engine/physics/ColliderTree.h"

#include <cmath>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace kerbside {
namespace {

/// Metres that a moving collider can travel before its leaf is filed anew.
constexpr float slack = 1;

/// Insertions between two rebuilds. Roads are laid end to end, which unbalances the tree.
constexpr int rebuildInterval = 64;

btDbvtVolume Bounds(const Volume& volume) {
    const Vec3 reach = volume.Reach();
    return btDbvtVolume::FromCE({volume.centre.x, volume.centre.y, volume.centre.z},
                                {reach.x, reach.y, reach.z});
}

template <class Test>
void Gather(const btDbvtNode* node, const Test& reaches, std::vector<Collider*>& found) {
    if (!node || !reaches(node->volume)) return;
    if (node->isleaf()) {
        found.push_back(static_cast<Collider*>(node->data));
        return;
    }
    Gather(node->childs[0], reaches, found);
    Gather(node->childs[1], reaches, found);
}

}  // namespace

struct ColliderTree::Nodes {
    const btDbvtNode* BalancedRoot() {
        if (insertions >= rebuildInterval) {
            tree.optimizeTopDown(4);
            insertions = 0;
        }
        return tree.m_root;
    }

    btDbvt tree;
    int insertions = 0;
};

ColliderTree::ColliderTree() : nodes(std::make_unique<Nodes>()) {}

ColliderTree::~ColliderTree() = default;

ColliderTree::Leaf* ColliderTree::Insert(Collider& collider, const Volume& volume) {
    ++nodes->insertions;
    return reinterpret_cast<Leaf*>(nodes->tree.insert(Bounds(volume), &collider));
}

void ColliderTree::Move(Leaf* leaf, const Volume& volume) {
    btDbvtVolume bounds = Bounds(volume);
    nodes->tree.update(reinterpret_cast<btDbvtNode*>(leaf), bounds, slack);
}

void ColliderTree::Remove(Leaf* leaf) {
    nodes->tree.remove(reinterpret_cast<btDbvtNode*>(leaf));
}

void ColliderTree::FindNear(const Volume& volume, std::vector<Collider*>& found) const {
    const btDbvtVolume bounds = Bounds(volume);
    Gather(
        nodes->BalancedRoot(), [&](const btDbvtVolume& box) { return Intersect(box, bounds); },
        found);
}

void ColliderTree::FindAlong(Vec3 origin, Vec3 direction, float length,
                             std::vector<Collider*>& found) const {
    const auto inverse = [](float value) { return 1 / (std::abs(value) < 1e-9f ? 1e-9f : value); };
    const btVector3 from(origin.x, origin.y, origin.z);
    const btVector3 pace(inverse(direction.x), inverse(direction.y), inverse(direction.z));
    const btVector3 margin(1e-3f, 1e-3f, 1e-3f);
    const auto crosses = [&](const btDbvtVolume& box) {
        const btVector3 low = (box.Mins() - margin - from) * pace;
        const btVector3 high = (box.Maxs() + margin - from) * pace;
        float entry = 0;
        float exit = length;
        for (int axis = 0; axis < 3; ++axis) {
            entry = btMax(entry, btMin(low[axis], high[axis]));
            exit = btMin(exit, btMax(low[axis], high[axis]));
        }
        return entry <= exit;
    };
    Gather(nodes->BalancedRoot(), crosses, found);
}

}  // namespace kerbside
