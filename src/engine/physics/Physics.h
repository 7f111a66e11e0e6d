#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/LayerMask.h"

namespace kerbside {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// The run's physical world: `PerRun<Physics>()`.
///
/// Casts hit triggers too, ignore a collider that they start in, and see what was moved or
/// activated earlier in the same frame. A direction can have any length.
class Physics {
public:
    static constexpr float gravity = 9.81f;

    Physics();

    /// The nearest hit.
    std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length,
                                  LayerMask layers = LayerMask::All());
    std::optional<RayHit> CastLine(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All());

    /// The fixed solids near a place that rays are cast through again and again, as a camera's
    /// lines to what it follows or a vehicle's wheels to the ground, kept by the caller between
    /// casts.
    using NearbyScenery = ColliderTree::Nearby;
    /// Makes `nearby` hold the fixed solids on the layers that a line within a box, given by its
    /// corners, may hit. It looks again only once the box leaves the one it looked in, which is
    /// larger by `slack` all round, or once the fixed solids have changed.
    void Gather(NearbyScenery& nearby, Vec3 low, Vec3 high, LayerMask layers, float slack);
    /// The nearest hit on the layers that `nearby` was gathered for, as `CastLine` finds it, and
    /// for less when the line lies within the box that it was last gathered in.
    std::optional<RayHit> CastLine(const NearbyScenery& nearby, Vec3 from, Vec3 to);

    /// One hit for each collider on the way, nearest first.
    std::vector<RayHit> CastRayAll(Vec3 origin, Vec3 direction, float length,
                                   LayerMask layers = LayerMask::All());

    /// The colliders whose bounds may meet a box along the world's axes, given by its centre and
    /// half its size. They hold until something moves or is enabled.
    std::vector<Ref<Collider>> FindNear(Vec3 centre, Vec3 reach);
    /// `CastRayAll` among some colliders only: cheaper for many rays through one small place, with
    /// the colliders near it. Hits at the same distance may come in another order.
    static std::vector<RayHit> CastRayAllAmong(std::span<const Ref<Collider>> colliders,
                                               Vec3 origin, Vec3 direction, float length,
                                               LayerMask layers = LayerMask::All());

    /// The layers that collide with and set off a layer: all but the project's `ignoredContacts`.
    LayerMask LayersMetBy(int layer) const { return layersMet[static_cast<size_t>(layer)]; }

    /// Advances by one physics step and delivers the contacts.
    void Step();

    /// Puts the bodies' objects where they are at the frame's moment, between two steps.
    void Interpolate();

private:
    friend class Body;
    friend class CharacterController;
    friend class Collider;
    friend class WheelCollider;

    /// Takes in what has been moved, enabled or re-parented.
    void Refresh();

    /// The nearest fixed solid that something on `layer` can stand on.
    std::optional<RayHit> FindGround(Vec3 origin, Vec3 direction, float length, int layer);
    /// `FindGround` among some of those gathered on the layers that `layer` meets, for a ray
    /// within the box they were gathered in.
    std::optional<RayHit> FindGroundAmong(std::span<Collider* const> near, Vec3 origin,
                                          Vec3 direction, float length, int layer);

    /// Fills `candidates` from both trees, with those on the layers only.
    void FindAlong(const Ray& ray, float length, LayerMask layers);
    std::optional<RayHit> NearestCandidate(const Ray& ray, float length, LayerMask layers) const;
    static std::optional<RayHit> Hit(Collider& collider, const Ray& ray, float length,
                                     LayerMask layers);

    std::array<LayerMask, 32> layersMet;
    ColliderTree scenery{ColliderTree::Changes::Seldom};  ///< The fixed solids.
    /// The fixed triggers, apart from the solids that rays and wheels look for, and from what
    /// moves, so that a mover's search for what it sets off walks a tree laid flat.
    ColliderTree sensors{ColliderTree::Changes::Seldom};
    ColliderTree actors{ColliderTree::Changes::Often};  ///< Characters and bodies' parts.
    Solver solver;
    Contacts contacts;
    std::vector<Body*> bodies;
    std::vector<Ref<Collider>> staleColliders;
    std::vector<Collider*> candidates;
    /// The bodies whose objects something else has moved since the last refresh, so that a
    /// refresh need not ask every body.
    std::vector<Body*> teleported;
    uint32_t lastSerial = 0;
};

}  // namespace kerbside
