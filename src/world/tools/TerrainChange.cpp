/*
 * Lets a click fell one tree. OnFrame first has TouchedPoint turn the pointer into a point on a
 * tree, then has FellNearest fell the standing tree closest to that point and replant the terrain.
 * From OnStart on, TreeInstances is the list that leads, and each felling hands the whole of it to
 * the terrain.
 */
#include "world/tools/TerrainChange.h"

#include <chrono>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

constexpr float reach = 10;
// A hit up to this far above the ground's height still counts as ground.
constexpr float groundThickness = 0.01f;
// Only stored in the record: a stump has no size, so Terrain::Plant skips it before it looks up a
// template.
constexpr int stumpPrototype = 6;

}  // namespace

void TerrainChange::Describe(TypeInfo<TerrainChange>& type) {
    type.Field("FallingTreePrefab", &TerrainChange::FallingTreePrefab);
}

void TerrainChange::OnStart() {
    terrain = FindComponent<Terrain>();
    if (!terrain) return;
    TreeInstances = terrain->Trees();
    Log::Info("Tree Instances:{}", TreeInstances.size());
}

void TerrainChange::OnFrame() {
    if (!terrain || !Input::PointerPressed()) return;
    // The time logged covers the ray, the search and the replanting of the whole terrain.
    const auto start = std::chrono::steady_clock::now();
    const std::optional<Vec3> point = TouchedPoint();
    if (!point || !FellNearest(*point)) return;
    const std::chrono::duration<double, std::milli> taken =
        std::chrono::steady_clock::now() - start;
    Log::Info("A tree was felled in {:.2f} ms", taken.count());
}

std::optional<Vec3> TerrainChange::TouchedPoint() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Ray ray = camera->RayThrough(Input::PointerPosition());
    const auto hit = PerRun<Physics>().CastRay(ray.origin, ray.direction, reach);
    // The ground's own collider passes the first test as well as the trees, hence the height. With
    // ground at 2, a hit at 2.005 is ground and one at 2.5 is a tree.
    const bool isTree = hit && hit->collider->GetTransform().IsWithin(terrain->GetTransform()) &&
                        hit->point.y > terrain->GroundHeight() + groundThickness;
    return isTree ? std::optional(hit->point) : std::nullopt;
}

bool TerrainChange::FellNearest(Vec3 point) {
    // Pairs compare their first members first and false comes before true, so a standing tree 8
    // away beats a stump 1 away. A winner that does not stand therefore means that no tree is
    // left.
    const auto nearest = std::ranges::min_element(TreeInstances, {}, [&](const TreeInstance& tree) {
        return std::pair(!tree.IsStanding(), Distance(terrain->PositionOf(tree), point));
    });
    if (nearest == TreeInstances.end() || !nearest->IsStanding()) return false;

    // Made before the erase, which invalidates the iterator that the position is read through.
    const TreeInstance stump{.position = nearest->position,
                             .prototypeIndex = stumpPrototype,
                             .widthScale = 0,
                             .heightScale = 0};
    TreeInstances.erase(nearest);
    TreeInstances.push_back(stump);
    terrain->SetTrees(TreeInstances);
    if (FallingTreePrefab) {
        Instantiate(FallingTreePrefab,
                    {.position = terrain->PositionOf(stump), .rotation = Quat()});
    }
    return true;
}

}  // namespace kerbside
