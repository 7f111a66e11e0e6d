#include "engine/physics/ColliderTree.h"

#include <array>
#include <cmath>
#include <type_traits>
#include <utility>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "engine/physics/Collider.h"

namespace kerbside {
namespace {

/// Metres that a moving collider can travel before its leaf is filed anew.
constexpr float slack = 1;

/// Insertions between two rebuilds. Roads are laid end to end, which unbalances the tree.
constexpr int rebuildInterval = 64;

/// A tree that seldom changes is laid flat once it has been searched, since its last change, once
/// for every so many of its leaves. Laying it flat costs about as much as walking the tree itself,
/// rather than the flat one, for a search every fourth leaf.
constexpr int leavesPerSteadyFind = 4;

btDbvtVolume Bounds(Vec3 centre, Vec3 reach) {
    return btDbvtVolume::FromCE({centre.x, centre.y, centre.z}, {reach.x, reach.y, reach.z});
}

btDbvtVolume Bounds(const Volume& volume) {
    return Bounds(volume.centre, volume.Reach());
}

/// A node of the tree, laid out depth first with the first child before the second. `skip` is
/// where the walk goes on once the node is done with: past its whole subtree.
struct FlatNode {
    btDbvtVolume box;
    Collider* collider = nullptr;  ///< For a leaf only.
    uint32_t skip = 0;
    uint32_t layers = 0;  ///< Those of the colliders in the subtree.
};

/// Returns the layers of the colliders below the node.
uint32_t Flatten(const btDbvtNode* node, std::vector<FlatNode>& flat) {
    const auto at = static_cast<uint32_t>(flat.size());
    if (node->isleaf()) {
        auto* collider = static_cast<Collider*>(node->data);
        const int index = collider->Layer();
        const uint32_t layer = index >= 0 && index < 32 ? 1u << index : 0;
        flat.push_back({node->volume, collider, at + 1, layer});
        return layer;
    }
    flat.push_back({node->volume});
    const uint32_t layers = Flatten(node->childs[0], flat) | Flatten(node->childs[1], flat);
    flat[at].skip = static_cast<uint32_t>(flat.size());
    flat[at].layers = layers;
    return layers;
}

/// Walks the tree depth first, the first child before the second, with a stack of its own.
template <class Test>
void Gather(const btDbvtNode* root, LayerMask layers, const Test& reaches,
            std::vector<const btDbvtNode*>& stack, std::vector<Collider*>& found) {
    stack.clear();
    // The first child is gone into at once and only the second waits on the stack.
    for (const btDbvtNode* node = root; node;) {
        if (reaches(node->volume)) {
            if (!node->isleaf()) {
                stack.push_back(node->childs[1]);
                node = node->childs[0];
                continue;
            }
            auto* collider = static_cast<Collider*>(node->data);
            if (layers.Contains(collider->Layer())) found.push_back(collider);
        }
        if (stack.empty()) break;
        node = stack.back();
        stack.pop_back();
    }
}

/// Finds what the walk of the tree itself finds, in the same order, so ties between hits fall
/// the same way.
template <class Test>
void Gather(const std::vector<FlatNode>& flat, LayerMask layers, const Test& reaches,
            std::vector<Collider*>& found) {
    const FlatNode* const first = flat.data();
    const FlatNode* const end = first + flat.size();
    for (const FlatNode* node = first; node != end;) {
        if ((node->layers & layers.bits) == 0 || !reaches(node->box)) {
            node = first + node->skip;
            continue;
        }
        if (node->collider) found.push_back(node->collider);
        ++node;
    }
}

/// Whether a ray, between 0 and `length`, crosses a box grown by `margin`. `direction` has
/// length 1.
class Crossing {
public:
    static constexpr float margin = 1e-3f;

    Crossing(Vec3 origin, Vec3 direction, float length) {
        const auto inverse = [](float value) {
            return 1 / (std::abs(value) < 1e-9f ? 1e-9f : value);
        };
        const float pace[3] = {inverse(direction.x), inverse(direction.y), inverse(direction.z)};
#if defined(__SSE2__)
        start = _mm_setr_ps(origin.x, origin.y, origin.z, 0);
        steps = _mm_setr_ps(pace[0], pace[1], pace[2], 0);
        whole = _mm_set_ss(length);
#else
        for (int axis = 0; axis < 3; ++axis) {
            from[axis] = origin[axis];
            this->pace[axis] = pace[axis];
        }
        this->length = length;
#endif
    }

#if defined(__SSE2__)
    // All three axes at once, since this runs for every box on the way of every ray. The fourth
    // lane is left out of the verdict.
    bool operator()(const btDbvtVolume& box) const {
        static_assert(std::is_same_v<btScalar, float>, "a box's corners are read as four floats");
        const __m128 grown = _mm_set1_ps(margin);
        const __m128 none = _mm_setzero_ps();
        const __m128 low = _mm_loadu_ps(&box.Mins().x());
        const __m128 high = _mm_loadu_ps(&box.Maxs().x());
        const __m128 near = _mm_mul_ps(_mm_sub_ps(_mm_sub_ps(low, grown), start), steps);
        const __m128 far = _mm_mul_ps(_mm_sub_ps(_mm_add_ps(high, grown), start), steps);
        const __m128 entries = _mm_min_ps(near, far);
        const __m128 exits = _mm_max_ps(near, far);
        const __m128 entry =
            _mm_max_ss(_mm_max_ss(_mm_max_ss(none, entries), _mm_shuffle_ps(entries, entries, 1)),
                       _mm_movehl_ps(entries, entries));
        const __m128 exit =
            _mm_min_ss(_mm_min_ss(_mm_min_ss(whole, exits), _mm_shuffle_ps(exits, exits, 1)),
                       _mm_movehl_ps(exits, exits));
        return _mm_comile_ss(entry, exit) != 0;
    }

private:
    __m128 start;
    __m128 steps;
    __m128 whole;
#else
    bool operator()(const btDbvtVolume& box) const {
        const btScalar* low = box.Mins();
        const btScalar* high = box.Maxs();
        float entry = 0;
        float exit = length;
        for (int axis = 0; axis < 3; ++axis) {
            const float near = (low[axis] - margin - from[axis]) * pace[axis];
            const float far = (high[axis] + margin - from[axis]) * pace[axis];
            entry = btMax(entry, btMin(near, far));
            exit = btMin(exit, btMax(near, far));
            if (entry > exit) return false;
        }
        return true;
    }

private:
    float from[3];
    float pace[3];
    float length;
#endif
};

}  // namespace

struct ColliderTree::Nodes {
    void Change() {
        changed = true;
        ++edition;
    }

    /// Brings the tree up to date, and tells whether it holds anything on the layers, before a
    /// search works out what it looks for.
    bool Holds(LayerMask layers) {
        if (insertions >= rebuildInterval) {
            tree.optimizeTopDown(4);
            insertions = 0;
            Change();
        }
        if (layerChanges != SceneObject::LayerChanges()) {
            layerChanges = SceneObject::LayerChanges();
            onLayer.fill(0);
            present = {};
            Recount(tree.m_root);
            Change();
        }
        return (present.bits & layers.bits) != 0;
    }

    /// For a tree that `Holds` the layers.
    template <class Test>
    void Find(LayerMask layers, const Test& reaches, std::vector<Collider*>& found) {
        if (std::exchange(changed, false)) {
            flat.clear();
            steadyFinds = 0;
        }
        // While the scenery is being laid, or a trigger comes and goes, a few searches come between
        // changes, and walking the tree costs less than laying it flat for each.
        const bool steady =
            changes == Changes::Seldom && steadyFinds * leavesPerSteadyFind >= tree.m_leaves;
        if (!steady) {
            if (changes == Changes::Seldom) ++steadyFinds;
            Gather(tree.m_root, layers, reaches, stack, found);
            return;
        }
        if (flat.empty() && tree.m_root) Flatten(tree.m_root, flat);
        Gather(flat, layers, reaches, found);
    }

    void Count(const Collider& collider, int change) {
        const int layer = collider.Layer();
        if (layer < 0 || layer >= 32) return;
        const auto index = static_cast<std::size_t>(layer);
        onLayer[index] += change;
        if (onLayer[index] > 0) {
            present.bits |= 1u << layer;
        } else {
            present.bits &= ~(1u << layer);
        }
    }

    void Recount(const btDbvtNode* node) {
        if (!node) return;
        if (node->isleaf()) {
            Count(*static_cast<const Collider*>(node->data), 1);
            return;
        }
        Recount(node->childs[0]);
        Recount(node->childs[1]);
    }

    Changes changes = Changes::Often;
    btDbvt tree;
    int insertions = 0;
    std::vector<const btDbvtNode*> stack;  ///< Kept between searches, to save allocating it.
    /// The tree laid flat, which is quicker to walk and passes over whole branches of unwanted
    /// layers. It is laid again once the tree has kept still for a few searches after a change,
    /// and so only for a tree that seldom changes.
    std::vector<FlatNode> flat;
    bool changed = false;
    int steadyFinds = 0;  ///< Since the last change, counted until the tree is laid flat.
    uint64_t edition = 0;
    /// The leaves on each layer, so that a search for layers that are not here costs nothing.
    /// Counted again after any object's layer changes.
    std::array<int, 32> onLayer{};
    LayerMask present;
    uint64_t layerChanges = 0;
};

ColliderTree::ColliderTree(Changes changes) : nodes(std::make_unique<Nodes>()) {
    nodes->changes = changes;
}

ColliderTree::~ColliderTree() = default;

ColliderTree::Leaf* ColliderTree::Insert(Collider& collider, const Volume& volume) {
    ++nodes->insertions;
    nodes->Change();
    nodes->Count(collider, 1);
    return reinterpret_cast<Leaf*>(nodes->tree.insert(Bounds(volume), &collider));
}

void ColliderTree::Move(Leaf* leaf, const Volume& volume) {
    btDbvtVolume bounds = Bounds(volume);
    if (nodes->tree.update(reinterpret_cast<btDbvtNode*>(leaf), bounds, slack)) {
        nodes->Change();
    }
}

void ColliderTree::Remove(Leaf* leaf) {
    auto* node = reinterpret_cast<btDbvtNode*>(leaf);
    nodes->Count(*static_cast<const Collider*>(node->data), -1);
    nodes->tree.remove(node);
    nodes->Change();
}

uint64_t ColliderTree::Edition() const {
    nodes->Holds({});  // A change of layers is taken in when it is looked for.
    return nodes->edition;
}

void ColliderTree::FindNear(const Volume& volume, std::vector<Collider*>& found,
                            LayerMask layers) const {
    if (nodes->Holds(layers)) FindNear(volume.centre, volume.Reach(), found, layers);
}

void ColliderTree::FindNear(Vec3 centre, Vec3 reach, std::vector<Collider*>& found,
                            LayerMask layers) const {
    if (!nodes->Holds(layers)) return;
    const btDbvtVolume bounds = Bounds(centre, reach);
    nodes->Find(
        layers, [&](const btDbvtVolume& box) { return Intersect(box, bounds); }, found);
}

void ColliderTree::FindAlong(Vec3 origin, Vec3 direction, float length,
                             std::vector<Collider*>& found, LayerMask layers) const {
    if (nodes->Holds(layers)) nodes->Find(layers, Crossing(origin, direction, length), found);
}

void ColliderTree::FindAround(Vec3 low, Vec3 high, std::vector<Collider*>& found,
                              LayerMask layers) const {
    if (!nodes->Holds(layers)) return;
    // A box that a ray crosses, grown by the margin, lies in the grown box that holds the ray,
    // give or take rounding, which is far smaller than a centimetre.
    const Vec3 grown(Crossing::margin + 0.01f);
    const btDbvtVolume bounds =
        btDbvtVolume::FromMM({low.x - grown.x, low.y - grown.y, low.z - grown.z},
                             {high.x + grown.x, high.y + grown.y, high.z + grown.z});
    nodes->Find(
        layers, [&](const btDbvtVolume& box) { return Intersect(box, bounds); }, found);
}

void ColliderTree::GatherAround(Nearby& nearby, Vec3 low, Vec3 high, LayerMask layers,
                                float slack) const {
    if (nearby.gathered && nearby.layers == layers && nearby.edition == Edition() &&
        glm::all(glm::greaterThanEqual(low, nearby.low)) &&
        glm::all(glm::lessThanEqual(high, nearby.high))) {
        return;
    }
    nearby.low = low - Vec3(slack);
    nearby.high = high + Vec3(slack);
    nearby.layers = layers;
    nearby.found.clear();
    FindAround(nearby.low, nearby.high, nearby.found, layers);
    nearby.edition = Edition();
    nearby.gathered = true;
}

void ColliderTree::FindNearAmong(const Nearby& nearby, Vec3 centre, Vec3 reach,
                                 std::vector<Collider*>& found) const {
    // A leaf that meets the box meets the larger one too, and `found` is in the walk's order.
    const btDbvtVolume bounds = Bounds(centre, reach);
    for (Collider* collider : nearby.found) {
        if (Intersect(reinterpret_cast<const btDbvtNode*>(collider->leaf)->volume, bounds)) {
            found.push_back(collider);
        }
    }
}

void ColliderTree::FindAlongAmong(std::span<Collider* const> near, Vec3 origin, Vec3 direction,
                                  float length, std::vector<Collider*>& found) const {
    // A box holds those below it, so a leaf that the ray crosses is reached by a walk of the tree
    // too, and `near` is in the walk's order.
    const Crossing crosses(origin, direction, length);
    for (Collider* collider : near) {
        if (crosses(reinterpret_cast<const btDbvtNode*>(collider->leaf)->volume)) {
            found.push_back(collider);
        }
    }
}

}  // namespace kerbside
