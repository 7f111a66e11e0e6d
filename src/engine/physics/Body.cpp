/*
 * Keeps a body's pose and velocities in a motion that its wheels and the solver work with, and
 * carries them over to the scene object. A move of the object from outside queues the body, and
 * FollowObject then takes the object's pose into the motion. BeginStep rebuilds an outdated solid,
 * saves the old pose and applies gravity, drag and wheels; EndStep places the colliders and the
 * object at the new pose. Show blends between the two poses, so it relies on what BeginStep saved.
 */
#include "engine/physics/Body.h"

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

/// Rounds in which the tyres of one body agree on their forces.
constexpr int tyreRounds = 6;

/// Metres by which the scenery is searched beyond the wheels' rays: what they pass in a few steps
/// at speed, and in many more while parking.
constexpr float groundSlack = 1;

// For a solid box about its middle: size (2, 1, 4) and mass 1200 give (1700, 2000, 500).
Vec3 BoxInertia(Vec3 size, float mass) {
    const Vec3 square = size * size;
    return Vec3(square.y + square.z, square.x + square.z, square.x + square.y) * (mass / 12);
}

}  // namespace

void Body::Describe(TypeInfo<Body>& type) {
    type.Field("mass", &Body::mass)
        .Field("drag", &Body::drag)
        .Field("angularDrag", &Body::angularDrag)
        .Field("gravity", &Body::gravity)
        .Field("kinematic", &Body::kinematic)
        .Method("SetVelocity", &Body::SetVelocity)
        .Method("SetCentreOfMass", &Body::SetCentreOfMass)
        .Method("Sleep", &Body::Sleep);
}

void Body::SetVelocity(Vec3 velocity) {
    motion.velocity = velocity;
    // Setting zero does not wake the body, so a sleeping one can be stopped repeatedly and sleep
    // on.
    if (velocity != Vec3()) motion.asleep = false;
}

void Body::SetAngularVelocity(Vec3 spin) {
    motion.spin = spin;
    if (spin != Vec3()) motion.asleep = false;
}

void Body::SetCentreOfMass(Vec3 centre) {
    chosenCentre = centre;
    MarkReshaped();
}

void Body::Accelerate(Vec3 acceleration) {
    if (!kinematic) SetVelocity(motion.velocity + acceleration * Time::physicsStep);
}

void Body::AccelerateSpin(Vec3 acceleration) {
    if (!kinematic) SetAngularVelocity(motion.spin + acceleration * Time::physicsStep);
}

void Body::Sleep() {
    motion.velocity = motion.spin = {};
    // The second flag lasts until the next BeginStep and keeps both a teleport and the wheels from
    // waking the body before then.
    motion.asleep = putToSleep = true;
}

void Body::OnEnable() {
    PerRun<Physics>().bodies.push_back(this);
    reshaped = true;
    // Counts as a teleport, so that the motion starts from the object's pose.
    OnTransformMoved();
    ReassignColliders();
}

void Body::OnDisable() {
    Physics& physics = PerRun<Physics>();
    std::erase(physics.bodies, this);
    // The queue holds plain pointers, so a disabled body must leave it; clearing the flag lets a
    // later move queue it again.
    std::erase(physics.teleported, this);
    teleported = false;
    physics.solver.Remove(std::exchange(solid, nullptr));
    ReassignColliders();
    while (!colliders.empty()) colliders.back()->Attach(nullptr);
}

void Body::OnTransformMoved() {
    // Moves made by Show are ignored, and the flag keeps the body from being queued twice.
    if (!posing && !std::exchange(teleported, true)) PerRun<Physics>().teleported.push_back(this);
}

Body* Body::Above(Transform& transform) {
    for (Transform* at = &transform; at; at = at->Parent().Get()) {
        Body* body = at->GetComponent<Body>().Get();
        // A disabled body is passed over, and the search goes on above it.
        if (body && body->IsRunning()) return body;
    }
    return nullptr;
}

void Body::ReassignColliders() {
    for (const auto& collider : GetComponentsInChildren<Collider>()) collider->MarkStale();
}

void Body::FollowObject() {
    if (!std::exchange(teleported, false)) return;
    // Both poses become the same, so that Show does not sweep the object across the jump.
    previousOrigin = GetTransform().Position();
    previousRotation = motion.rotation = GetTransform().Rotation();
    motion.centre = previousOrigin + motion.rotation * centreOfMass;
    travelling = false;
    if (!putToSleep) motion.asleep = false;
}

void Body::Rebuild() {
    reshaped = false;
    builtKinematic = kinematic;

    std::vector<Solver::Piece> pieces;
    Vec3 low(INFINITY);
    Vec3 high(-INFINITY);
    for (Collider* collider : colliders) {
        // Triggers add nothing to the solid, nor to the box that gives the centre and inertia.
        if (collider->trigger) continue;
        const Volume& volume = collider->volumeOnBody;
        pieces.push_back({collider, volume});
        low = glm::min(low, volume.centre - volume.Reach());
        high = glm::max(high, volume.centre + volume.Reach());
    }
    // Without solid colliders a cube of one metre about the origin stands in, which keeps the
    // inertia finite.
    if (pieces.empty()) low = -(high = Vec3(0.5f));

    // Must be read before the centre of mass changes, as it is derived from it. An unrotated
    // object at x = 5 whose centre moves from 0 to 1 then stays at 5, while the motion's centre
    // goes to 6.
    const Vec3 origin = Origin();
    centreOfMass = chosenCentre.value_or((low + high) / 2.f);
    motion.centre = origin + motion.rotation * centreOfMass;
    motion.mass = mass;
    motion.inertia = BoxInertia(high - low, mass);
    ShareWeight();

    // The solver gets the pieces relative to the centre of mass, which is the point that the
    // motion tracks.
    for (Solver::Piece& piece : pieces) piece.volume.centre -= centreOfMass;
    Solver& solver = PerRun<Physics>().solver;
    solver.Remove(std::exchange(solid, nullptr));
    // One that only carries triggers can touch nothing, and the solver moves it no other way than
    // its object does.
    if (kinematic && pieces.empty()) return;
    solid = solver.AddMoving(pieces, motion, kinematic,
                             pieces.empty() ? Solver::Filter() : pieces[0].collider->Filter());
}

/// The most even shares that balance about the centre of mass, so that the body stands level.
void Body::ShareWeight() {
    const auto count = static_cast<float>(wheels.size());
    Vec3 middle;
    for (const WheelCollider* wheel : wheels) middle += wheel->mount / count;
    // Starts above zero because wheels often agree on an axis, such as their height, and the
    // division below would fail there.
    Vec3 spread(1e-4f);
    for (const WheelCollider* wheel : wheels) {
        spread += (wheel->mount - middle) * (wheel->mount - middle);
    }
    for (WheelCollider* wheel : wheels) {
        // Four wheels at z = 1 and z = -1 have a spread of 4. A centre 0.2 ahead of their middle
        // gives a bias of 0.05, so each front wheel bears 0.30 of the mass and each rear wheel
        // 0.20.
        const float bias = Dot(Flat(centreOfMass - middle), (wheel->mount - middle) / spread);
        wheel->sprungMass = mass * std::max(1 / count + bias, 0.01f);
    }
}

void Body::Carry(Collider& collider) const {
    collider.MoveTo(collider.volumeOnBody.PlacedAt(Origin(), motion.rotation));
}

void Body::BeginStep(float seconds) {
    // The mass and the kinematic flag are public fields that change without notice, so they are
    // compared with what was last built.
    if (reshaped || kinematic != builtKinematic || mass != motion.mass) Rebuild();
    previousOrigin = Origin();
    previousRotation = motion.rotation;
    // A body on wheels is woken for each step, as the wheels get no support once the return below
    // is taken.
    if (!wheels.empty() && !putToSleep) motion.asleep = false;
    putToSleep = false;
    if (kinematic || motion.asleep) return;

    FindGround();
    if (gravity) motion.velocity.y -= Physics::gravity * seconds;
    // A drag of 0.5 over 0.02 seconds leaves 0.99 of the velocity. The clamp makes a huge drag
    // stop the body rather than reverse it.
    motion.velocity *= Clamp01(1 - drag * seconds);
    motion.spin *= Clamp01(1 - angularDrag * seconds);
    StandOnWheels(seconds);
}

/// The wheels' rays lie close together, so the scenery is searched once around all of them, and
/// a little further, so that the search holds for the next few steps.
void Body::FindGround() {
    if (wheels.empty()) return;
    const Vec3 down = motion.rotation * -axis::up;
    Vec3 low(INFINITY);
    Vec3 high(-INFINITY);
    for (WheelCollider* wheel : wheels) {
        // The box takes in both ends of each ray, since a tilted body can have either end
        // outermost.
        const Vec3 top = wheel->AimAtGround(motion, previousOrigin);
        const Vec3 bottom = top + down * (wheel->travel + wheel->radius);
        low = glm::min(low, glm::min(top, bottom));
        high = glm::max(high, glm::max(top, bottom));
    }
    Physics& physics = PerRun<Physics>();
    physics.Gather(ground, low, high, physics.LayersMetBy(Layer()), groundSlack);
    for (WheelCollider* wheel : wheels) wheel->FindGround(motion, ground.found);
}

void Body::StandOnWheels(float seconds) {
    for (WheelCollider* wheel : wheels) wheel->Support(motion, seconds);
    for (int round = 0; round < tyreRounds; ++round) {
        for (WheelCollider* wheel : wheels) wheel->Hold(motion);
    }
    for (WheelCollider* wheel : wheels) wheel->Roll(motion, seconds);
}

void Body::EndStep() {
    // A body that has just fallen asleep is still travelling, so its final pose is written once
    // before later steps skip it.
    if (kinematic || (motion.asleep && !travelling)) return;
    travelling = true;
    for (Collider* collider : colliders) Carry(*collider);
    Show(1);
    travelling = !motion.asleep;
}

void Body::Show(float blend) {
    if (!travelling || kinematic) return;
    Transform& transform = GetTransform();
    // Without this flag the body would take its own pose for a teleport.
    posing = true;
    // The object's origin is blended, not the centre of mass: a blend of 0 shows the previous pose
    // and 1 the newest.
    transform.SetPose(Lerp(previousOrigin, Origin(), blend),
                      Slerp(previousRotation, motion.rotation, blend));
    posing = false;

    // An object reports its next move only once its pose has been read.
    transform.Matrix();
    for (const Collider* collider : colliders) collider->GetTransform().Matrix();
}

}  // namespace kerbside
