/*
 * Keeps a collider's world volume, search tree leaf and solver solid in step with its object.
 * Enabling or moving it only queues it as stale; Place later measures it, finds its body and files
 * it. Fixed solids also go to the solver, while a collider on a body is kept relative to that body
 * and handed to it to carry.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

/// What is left of a shape that is scaled to nothing.
constexpr float smallest = 1e-3f;

bool Alike(const Volume& a, const Volume& b) {
    constexpr float tolerance = 2e-3f;
    // Opposite quaternions are the same rotation, hence the absolute value. The limit allows a
    // turn of about 0.16 degrees.
    return Distance(a.centre, b.centre) < tolerance && Distance(a.extent, b.extent) < tolerance &&
           std::abs(a.radius - b.radius) < tolerance &&
           std::abs(glm::dot(a.rotation, b.rotation)) > 1 - 1e-6f;
}

}  // namespace

void Collider::Describe(TypeInfo<Collider>& type) {
    type.Field("shape", &Collider::shape)
        .Field("centre", &Collider::centre)
        .Field("size", &Collider::size)
        .Field("radius", &Collider::radius)
        .Field("height", &Collider::height)
        .Field("trigger", &Collider::trigger);
}

Body* Collider::AttachedBody() const {
    // The body is only settled in Place, so pending changes must be worked off first.
    PerRun<Physics>().Refresh();
    return body.Get();
}

void Collider::OnEnable() {
    // The serial has to be set first, because MarkStale ignores a collider whose serial is 0.
    serial = ++PerRun<Physics>().lastSerial;
    MarkStale();
}

void Collider::OnDisable() {
    serial = 0;
    Attach(nullptr);
    PerRun<Physics>().solver.Remove(std::exchange(fixedSolid, nullptr));
    if (leaf) Tree().Remove(std::exchange(leaf, nullptr));
}

void Collider::OnTransformMoved() {
    // While the body itself is posing, the shape keeps its place on it and needs no new measuring.
    if (!body || !body->posing) MarkStale();
}

Volume Collider::Measure() const {
    const Transform& transform = GetTransform();
    const Vec3 scale = glm::abs(transform.Scale());
    Volume measured{transform.PointToWorld(centre), transform.Rotation(), {}, 0};
    switch (shape) {
        case Shape::Box: measured.extent = glm::max(glm::abs(size) * scale / 2.f, smallest); break;
        case Shape::Sphere:
            // The largest scale counts, so a stretched sphere stays a sphere.
            measured.radius = std::max(radius * std::max({scale.x, scale.y, scale.z}), smallest);
            break;
        case Shape::Capsule:
            measured.radius = std::max(radius * std::max(scale.x, scale.z), smallest);
            // Half the height without the cap: height 2 and radius 0.5 give 0.5. A capsule lower
            // than its two caps becomes a sphere.
            measured.extent.y = std::max(height * scale.y / 2 - measured.radius, 0.f);
            break;
    }
    return measured;
}

void Collider::MarkStale() {
    if (serial == 0 || stale) return;
    stale = true;
    PerRun<Physics>().staleColliders.emplace_back(this);
}

void Collider::Place() {
    stale = false;
    // A collider disabled while it was queued ends here, with its stale mark cleared so that it
    // can be queued again.
    if (serial == 0) return;
    Attach(character ? nullptr : Body::Above(GetTransform()));

    Solver& solver = PerRun<Physics>().solver;
    solver.Remove(std::exchange(fixedSolid, nullptr));
    const Volume measured = Measure();
    if (!body) {
        MoveTo(measured);
        if (!trigger && !character) fixedSolid = solver.AddFixed({this, volume}, Filter());
        return;
    }

    const Transform& frame = body->GetTransform();
    const Volume relative = measured.RelativeTo(frame.Position(), frame.Rotation());
    // The old value stays while the two are alike, so small changes add up until they count, and
    // rounding does not reshape the body.
    if (!Alike(relative, volumeOnBody)) {
        volumeOnBody = relative;
        if (!trigger) body->MarkReshaped();
    }
    body->Carry(*this);
}

void Collider::Attach(Body* owner) {
    if (body == owner) return;
    // The leaf must go while the old body is still set, since Tree picks the tree by it.
    if (leaf) Tree().Remove(std::exchange(leaf, nullptr));
    if (body) {
        std::erase(body->colliders, this);
        if (!trigger) body->MarkReshaped();
    }
    body = owner;
    // A place relative to the old body means nothing on the new one.
    volumeOnBody = {};
    if (body) body->colliders.push_back(this);
}

void Collider::MoveTo(const Volume& place) {
    volume = place;
    if (leaf) {
        Tree().Move(leaf, volume);
    } else {
        leaf = Tree().Insert(*this, volume);
    }
    // Fixed solids are not reported, as they set off no triggers.
    if (trigger || Mobile()) PerRun<Physics>().contacts.NoteMoved(*this);
}

ColliderTree& Collider::Tree() const {
    Physics& physics = PerRun<Physics>();
    // This comes first, so a trigger on a body is filed among the actors, not the sensors.
    if (Mobile()) return physics.actors;
    return trigger ? physics.sensors : physics.scenery;
}

Solver::Filter Collider::Filter() const {
    return {Layer(), PerRun<Physics>().LayersMetBy(Layer()).bits};
}

}  // namespace kerbside
