#include "playtest/driver/Survey.h"

#include <optional>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Project.h"
#include "level/rule/LevelTriggers.h"
#include "playtest/driver/Navigator.h"
#include "world/traffic/Motorist.h"
#include "world/traffic/NPCCarGuider.h"

namespace kerbside::playtest {

namespace {

constexpr float kerbHeight = 0.25f;
/// Bounds that touch a patch's edge count as in it, whatever rounding does.
constexpr float margin = 1;

/// People, traffic and a guide car that is running get out of the way by themselves.
bool IsInTheWay(Collider& collider) {
    if (collider.trigger) return static_cast<bool>(collider.GetComponent<OutSideTriger>());
    // A tree's crown and the like stand in the camera's way only.
    const int vehicles = Project::Current().LayerIndex("Player");
    if (!PerRun<Physics>().LayersMetBy(vehicles).Contains(collider.Layer())) return false;
    if (collider.GetComponent<CharacterController>() || collider.GetComponent<Motorist>())
        return false;
    const Transform& root = collider.GetTransform().Root();
    if (const Ref<NPCCarGuider> guide = root.GetComponent<NPCCarGuider>()) return IsHalted(guide);
    return root.Tag() != "Player";
}

}  // namespace

bool Survey::IsBlocked(Vec2 place) {
    const Patch& patch = At(glm::ivec2(glm::floor(place / ObstacleMap::patchSize)));
    std::optional<float> top;
    for (const RayHit& hit :
         Physics::CastRayAllAmong(patch.colliders, {place.x, 200, place.y}, -axis::up, 220)) {
        if (ground.Contains(hit.collider->Layer())) return top && *top > hit.point.y + kerbHeight;
        if (!top && Blocks(patch, *hit.collider)) top = hit.point.y;
    }
    return true;
}

bool Survey::HasChanged(glm::ivec2 at) {
    const Vec2 middle = (Vec2(at) + 0.5f) * ObstacleMap::patchSize;
    const float reach = ObstacleMap::patchSize / 2 + margin;
    std::vector<Ref<Collider>> near =
        PerRun<Physics>().FindNear({middle.x, 90, middle.y}, Vec3(reach, 111, reach));
    std::vector<Ref<Collider>> colliders;
    std::vector<Seen> seen;
    bool stirs = false;
    for (const Ref<Collider>& collider : near) {
        // Whatever is neither ground nor in the way, such as the vehicle itself, would change no
        // answer.
        const bool isInTheWay = IsInTheWay(*collider);
        if (!isInTheWay && !ground.Contains(collider->Layer())) continue;
        seen.push_back({collider->GetTransform().PoseVersion(), collider->Layer(), isInTheWay});
        stirs = stirs || collider->AttachedBody() || collider.As<CharacterController>();
        colliders.push_back(collider);
    }

    // A fixed collider's shape follows its pose alone, so an unchanged pose version means that it
    // has not moved.
    Patch& patch = At(at);
    const bool changed = patch.stirs || stirs || colliders != patch.colliders || seen != patch.seen;
    patch = {std::move(colliders), std::move(seen), stirs};
    return changed;
}

Survey::Patch& Survey::At(glm::ivec2 at) {
    if (!recent || at != recentPatch) {
        const auto key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(at.x)) << 32 |
                         static_cast<std::uint32_t>(at.y);
        recent = &patches[key];
        recentPatch = at;
    }
    return *recent;
}

bool Survey::Blocks(const Patch& patch, const Collider& collider) const {
    // Asked once for each collider when the patch was checked, since it takes several lookups.
    for (std::size_t i = 0; i < patch.colliders.size(); ++i) {
        if (patch.colliders[i] == collider) return patch.seen[i].isInTheWay;
    }
    return false;
}

}  // namespace kerbside::playtest
