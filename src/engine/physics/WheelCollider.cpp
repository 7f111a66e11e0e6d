/*
 * Simulates a wheel as a ray: the distance to the ground sets the spring's load, the load limits
 * the tyre's grip, and the grip changes the body's velocity and spin. A step runs AimAtGround,
 * FindGround, Support, Hold and Roll in that order, since the later ones read what the earlier
 * ones stored. Off the ground, Support and Hold do nothing and Roll lets the wheel spin freely.
 * The hub's pose is blended from the last two looks that Roll stored.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

/// Side force per unit of load and radian of slip. Standing still, a tyre does not slip at all.
constexpr float corneringStiffness = 22;

/// How many times harder the spring gets once the wheel is pressed home.
constexpr float bumpStop = 4;

}  // namespace

void Suspension::Describe(TypeInfo<Suspension>& type) {
    type.Field("spring", &Suspension::spring)
        .Field("damper", &Suspension::damper)
        .Field("targetPosition", &Suspension::targetPosition);
}

void TyreFriction::Describe(TypeInfo<TyreFriction>& type) {
    type.Field("peak", &TyreFriction::peak).Field("stiffness", &TyreFriction::stiffness);
}

void WheelCollider::Describe(TypeInfo<WheelCollider>& type) {
    type.Field("radius", &WheelCollider::radius)
        .Field("centre", &WheelCollider::centre)
        .Field("mass", &WheelCollider::mass)
        .Field("spinDamping", &WheelCollider::spinDamping)
        .Field("travel", &WheelCollider::travel)
        .Field("suspension", &WheelCollider::suspension)
        .Field("forceHeight", &WheelCollider::forceHeight)
        .Field("forwardFriction", &WheelCollider::forwardFriction)
        .Field("sideFriction", &WheelCollider::sideFriction)
        .Field("driveTorque", &WheelCollider::driveTorque)
        .Field("brakeTorque", &WheelCollider::brakeTorque)
        .Field("steerAngle", &WheelCollider::steerAngle);
}

Vec3 WheelCollider::HubPosition() const {
    const Transform& frame = body->GetTransform();
    const float shown = Lerp(previousLook.lift, look.lift, Time::PhysicsBlend());
    return frame.Position() + frame.Rotation() * (mount + axis::up * shown);
}

Quat WheelCollider::HubRotation() const {
    const float blend = Time::PhysicsBlend();
    return body->GetTransform().Rotation() *
           FromAngles({Lerp(previousLook.turn, look.turn, blend),
                       Lerp(previousLook.steer, look.steer, blend), 0});
}

void WheelCollider::OnCreate() {
    body = GetComponentInParents<Body>();
    const Transform& frame = body->GetTransform();
    mount = Inverse(frame.Rotation()) * (GetTransform().PointToWorld(centre) - frame.Position());
}

void WheelCollider::OnEnable() {
    body->wheels.push_back(this);
    body->MarkReshaped();
}

void WheelCollider::OnDisable() {
    grounded = false;
    if (!body) return;
    std::erase(body->wheels, this);
    body->MarkReshaped();
}

Vec3 WheelCollider::AimAtGround(const Motion& motion, Vec3 origin) {
    const Vec3 up = motion.rotation * axis::up;
    // The ray starts where the hub sits when pressed home: with travel 0.4 and target 0.25, 0.3
    // above its resting place.
    rayTop = origin + motion.rotation * mount + up * (travel - travel * suspension.targetPosition);
    return rayTop;
}

void WheelCollider::FindGround(const Motion& motion, std::span<Collider* const> ground) {
    const Vec3 up = motion.rotation * axis::up;
    const float drop = travel * suspension.targetPosition;
    const float rise = travel - drop;
    const auto hit =
        PerRun<Physics>().FindGroundAmong(ground, rayTop, -up, travel + radius, body->Layer());
    grounded = hit && Dot(hit->normal, up) > 0.5f;
    // With radius 0.5 and rise 0.2, a hit at 0.7 gives lift 0. A hit at 0.4 gives 0.3, which is
    // 0.1 past the stop, so the squeeze becomes 0.3 + 4 * 0.1 = 0.7.
    lift = grounded ? rise + radius - hit->distance : -drop;
    if (!grounded) return;

    normal = hit->normal;
    contact = hit->point + up * forceHeight;
    const float squeeze = lift + bumpStop * std::max(lift - rise, 0.f);
    const float rebound = Dot(motion.VelocityAt(hit->point), normal);
    // Gravity alone carries the body at lift 0, so the spring answers only to movement away from
    // there. The clamp keeps the ground from pulling the wheel down.
    load =
        sprungMass *
        std::max(Physics::gravity + suspension.spring * squeeze - suspension.damper * rebound, 0.f);
}

void WheelCollider::Support(Motion& motion, float seconds) {
    if (!grounded) return;
    const float steer = Radians(steerAngle);
    const Vec3 heading = motion.rotation * Vec3(std::sin(steer), 0, std::cos(steer));
    const Vec3 side = Normalised(Cross(normal, heading));
    const Vec3 ahead = Cross(side, normal);

    const float bearing = load * seconds;
    const float traction = bearing * forwardFriction.peak * forwardFriction.stiffness;
    const float drive = Clamp(driveTorque / radius * seconds, -traction, traction);
    // With this give, the side impulse settles near 22 * bearing * side speed / forward speed, up
    // to its limit: a slip of 0.05 radians brings 1.1 times the bearing. The small term keeps the
    // division valid without load.
    const float slip =
        std::abs(Dot(motion.velocity, ahead)) / (corneringStiffness * bearing + 1e-3f);
    motion.Push(normal * bearing + ahead * drive, contact);

    // Prepared even without brake torque, when its limit is 0, because Roll reads its direction.
    braking.Prepare(motion, contact, ahead,
                    std::min(std::abs(brakeTorque) / radius * seconds, traction), 0);
    cornering.Prepare(motion, contact, side, bearing * sideFriction.peak * sideFriction.stiffness,
                      slip);
}

void WheelCollider::Hold(Motion& motion) {
    if (!grounded) return;
    cornering.Solve(motion);
    braking.Solve(motion);
}

void WheelCollider::Roll(const Motion& motion, float seconds) {
    if (grounded) {
        spin = Dot(motion.VelocityAt(contact), braking.direction) / radius;
    } else {
        const float perTorque = seconds / (mass * radius * radius / 2);
        // The wheel turns as a solid disc. The brake acts after the drive and stops at zero, so it
        // cannot reverse the spin.
        spin = MoveTowards(spin + driveTorque * perTorque, 0, brakeTorque * perTorque);
        spin *= Clamp01(1 - spinDamping * seconds);
    }
    // Only the older turn is wrapped, so the blend does not run backwards at a full circle: from
    // 350 degrees, 20 more gives 370, and the next step starts from 10.
    previousLook = {look.lift, look.steer, Wrap(look.turn, 360)};
    look = {lift, steerAngle, previousLook.turn + Degrees(spin * seconds)};
}

void WheelCollider::Grip::Prepare(const Motion& motion, Vec3 point, Vec3 along, float most,
                                  float softness) {
    direction = along;
    lever = Cross(point - motion.centre, along);
    turn = motion.SpinFrom(lever);
    give = softness;
    // The impulse that cancels a sliding speed of 1, counting the body's mass, its turning and the
    // give.
    inertia = 1 / (1 / motion.mass + Dot(lever, turn) + give);
    limit = most;
    impulse = 0;
}

void WheelCollider::Grip::Solve(Motion& motion) {
    const float sliding = Dot(motion.velocity, direction) + Dot(motion.spin, lever);
    // The limit holds for the running total, not for one change, so a later pass can take back
    // what an earlier one gave. With limit 60 and total 50, a wanted 30 adds only 10.
    const float change =
        Clamp(impulse - (sliding + give * impulse) * inertia, -limit, limit) - impulse;
    impulse += change;
    motion.velocity += direction * (change / motion.mass);
    motion.spin += turn * change;
}

}  // namespace kerbside
