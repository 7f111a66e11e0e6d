/*
 * Answers ray, line and box queries over three collider trees, and drives the physics step. A ray
 * cast over the trees first takes in pending moves, then fills the shared `candidates` by bounds
 * alone, and last tests each candidate's volume for the exact hit. The next query overwrites
 * `candidates`, so results are copied out before returning. The ground searches reuse the same
 * path, but skip the refresh and look at fixed solids only.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "engine/scene/Project.h"

namespace kerbside {
namespace {

/// Stable, as `std::ranges::stable_sort` would be, without the buffer that it takes: a ray meets
/// only a few colliders.
void SortNearestFirst(std::vector<RayHit>& hits) {
    // An insertion sort: each hit sinks until the one before it is no farther. The strict
    // comparison keeps equal distances in their order: of 5, 2a, 2b, first 2a passes 5, then 2b
    // passes 5 and stops at 2a.
    for (auto next = hits.begin(); next != hits.end(); ++next) {
        for (auto at = next; at != hits.begin() && std::prev(at)->distance > at->distance; --at) {
            std::iter_swap(at, std::prev(at));
        }
    }
}

}  // namespace

Physics::Physics() {
    layersMet.fill(LayerMask::All());
    const Project& project = Project::Current();
    const Value ignored = project.settings.Get("ignoredContacts");
    for (const Value& pair : ignored.Items()) {
        const int first = project.ReadLayer(pair.Items().at(0));
        const int second = project.ReadLayer(pair.Items().at(1));
        // Cleared both ways, so that either layer gives the same answer: a pair of 2 and 5 clears
        // bit 5 of entry 2 and bit 2 of entry 5. Both numbers must lie from 0 to 31.
        layersMet[static_cast<size_t>(first)].bits &= ~(1u << second);
        layersMet[static_cast<size_t>(second)].bits &= ~(1u << first);
    }
}

std::optional<RayHit> Physics::CastRay(Vec3 origin, Vec3 direction, float length,
                                       LayerMask layers) {
    // With a direction of length 1, `length` and the hit's distance are in world units whatever
    // length the caller's direction had.
    const Ray ray{origin, Normalised(direction)};
    FindAlong(ray, length, layers);
    return NearestCandidate(ray, length, layers);
}

std::optional<RayHit> Physics::CastLine(Vec3 from, Vec3 to, LayerMask layers) {
    return CastRay(from, to - from, Distance(from, to), layers);
}

void Physics::Gather(NearbyScenery& nearby, Vec3 low, Vec3 high, LayerMask layers, float slack) {
    // Not refreshed here, as a body gathers in the middle of a step: a change that a refresh
    // would take in makes `CastLine` look through the whole world instead.
    scenery.GatherAround(nearby, low, high, layers, slack);
}

std::optional<RayHit> Physics::CastLine(const NearbyScenery& nearby, Vec3 from, Vec3 to) {
    const LayerMask layers = nearby.layers;
    // Comes before the editions are compared, since placing a stale collider can change the
    // scenery and so outdate what was gathered.
    Refresh();
    const auto inside = [&](Vec3 point) {
        return glm::all(glm::greaterThanEqual(point, nearby.low)) &&
               glm::all(glm::lessThanEqual(point, nearby.high));
    };
    // Testing the two ends is enough: a box is convex, so the whole line between them lies inside.
    if (!nearby.gathered || nearby.edition != scenery.Edition() || !inside(from) || !inside(to)) {
        return CastLine(from, to, layers);
    }
    const Ray ray{from, Normalised(to - from)};
    const float length = Distance(from, to);
    candidates.clear();
    if (ray.direction == Vec3()) return std::nullopt;
    // What moves, and the triggers, are looked for as ever: those trees are small, or hold nothing
    // on the layers.
    scenery.FindAlongAmong(nearby.found, ray.origin, ray.direction, length, candidates);
    sensors.FindAlong(ray.origin, ray.direction, length, candidates, layers);
    actors.FindAlong(ray.origin, ray.direction, length, candidates, layers);
    return NearestCandidate(ray, length, layers);
}

std::vector<RayHit> Physics::CastRayAll(Vec3 origin, Vec3 direction, float length,
                                        LayerMask layers) {
    const Ray ray{origin, Normalised(direction)};
    FindAlong(ray, length, layers);
    std::vector<RayHit> hits;
    for (Collider* collider : candidates) {
        // Each collider is tested over the full length, where `NearestCandidate` shortens it after
        // a hit.
        if (const auto hit = Hit(*collider, ray, length, layers)) hits.push_back(*hit);
    }
    SortNearestFirst(hits);
    return hits;
}

std::vector<Ref<Collider>> Physics::FindNear(Vec3 centre, Vec3 reach) {
    Refresh();
    const Volume box{.centre = centre, .rotation = {}, .extent = reach};
    candidates.clear();
    scenery.FindNear(box, candidates);
    sensors.FindNear(box, candidates);
    actors.FindNear(box, candidates);
    return {candidates.begin(), candidates.end()};
}

std::vector<RayHit> Physics::CastRayAllAmong(std::span<const Ref<Collider>> colliders, Vec3 origin,
                                             Vec3 direction, float length, LayerMask layers) {
    const Ray ray{origin, Normalised(direction)};
    std::vector<RayHit> hits;
    // This path does not go through `FindAlong`, so it turns away a ray without direction itself.
    if (ray.direction == Vec3()) return hits;
    for (const Ref<Collider>& collider : colliders) {
        // The references are followed unchecked, so each must still hold its collider.
        const auto hit = Hit(*collider, ray, length, layers);
        if (!hit) continue;
        if (hits.empty()) hits.reserve(colliders.size());  // One allocation, not one per doubling.
        hits.push_back(*hit);
    }
    SortNearestFirst(hits);
    return hits;
}

void Physics::Step() {
    Refresh();
    for (Body* body : bodies) body->BeginStep(Time::physicsStep);
    const std::span<const Solver::Touch> touches = solver.Step(Time::physicsStep);
    for (Body* body : bodies) body->EndStep();
    // Takes in what ending the step left stale, so that the contacts search trees that match the
    // bodies. `touches` views the solver's own list, which its next step clears.
    Refresh();
    contacts.Update(touches, actors, sensors);
}

void Physics::Interpolate() {
    Refresh();
    for (Body* body : bodies) body->Show(Time::PhysicsBlend());
}

void Physics::Refresh() {
    // Bodies go before colliders, so that colliders are placed after the bodies have followed
    // their objects. Neither list may grow while its loop walks it.
    for (Body* body : teleported) body->FollowObject();
    teleported.clear();
    for (const Ref<Collider>& collider : staleColliders) {
        if (collider) collider->Place();
    }
    staleColliders.clear();
}

// Searches the tree as it stands, without a refresh, and uses `direction` as given, so it must
// have length 1.
std::optional<RayHit> Physics::FindGround(Vec3 origin, Vec3 direction, float length, int layer) {
    candidates.clear();
    const LayerMask layers = LayersMetBy(layer);
    scenery.FindAlong(origin, direction, length, candidates, layers);
    return NearestCandidate({origin, direction}, length, layers);
}

std::optional<RayHit> Physics::FindGroundAmong(std::span<Collider* const> near, Vec3 origin,
                                               Vec3 direction, float length, int layer) {
    candidates.clear();
    scenery.FindAlongAmong(near, origin, direction, length, candidates);
    // `FindAlongAmong` takes no layers, so it is `Hit` that drops colliders on the others.
    return NearestCandidate({origin, direction}, length, LayersMetBy(layer));
}

void Physics::FindAlong(const Ray& ray, float length, LayerMask layers) {
    Refresh();
    candidates.clear();
    if (ray.direction == Vec3()) return;
    scenery.FindAlong(ray.origin, ray.direction, length, candidates, layers);
    sensors.FindAlong(ray.origin, ray.direction, length, candidates, layers);
    actors.FindAlong(ray.origin, ray.direction, length, candidates, layers);
}

std::optional<RayHit> Physics::NearestCandidate(const Ray& ray, float length,
                                                LayerMask layers) const {
    std::optional<RayHit> nearest;
    for (Collider* collider : candidates) {
        // Each hit shortens the search: with a length of 10 and a first hit at 4, the next
        // collider is tested only as far as 4.
        const auto hit = Hit(*collider, ray, nearest ? nearest->distance : length, layers);
        if (hit) nearest = hit;
    }
    return nearest;
}

std::optional<RayHit> Physics::Hit(Collider& collider, const Ray& ray, float length,
                                   LayerMask layers) {
    if (!layers.Contains(collider.Layer())) return std::nullopt;
    const auto entry = collider.volume.Enter(ray.origin, ray.direction, length);
    if (!entry) return std::nullopt;
    return RayHit{collider, ray.origin + ray.direction * entry->distance, entry->normal,
                  entry->distance};
}

}  // namespace kerbside
