/*
 * Moves a figure in two separate parts: level strides that are pushed out of walls, then a ray
 * down from the crown that settles the height. Walk turns a velocity and its own growing fall
 * speed into an offset for Move, which writes the position once at the end. Whether the last move
 * found ground decides how the next one falls and how far down it looks.
 */
#include "engine/physics/CharacterController.h"

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

/// A surface whose normal rises more than this is ground, not a wall.
constexpr float steepestGround = 0.7f;
constexpr int mostStrides = 16;

}  // namespace

CharacterController::CharacterController() {
    shape = Shape::Capsule;
    character = true;
}

void CharacterController::Describe(TypeInfo<CharacterController>& type) {
    type.Base<Collider>()
        .Field("stepHeight", &CharacterController::stepHeight)
        .Field("solid", &CharacterController::solid)
        .Method("Walk", &CharacterController::Walk)
        .Method("Move", &CharacterController::Move);
}

void CharacterController::Walk(Vec3 velocity) {
    // On the ground the fall starts afresh, yet one frame of gravity still points the offset
    // downwards.
    fallSpeed = (grounded ? 0 : fallSpeed) + Physics::gravity * Time::Delta();
    Move(Vec3(velocity.x, -fallSpeed, velocity.z) * Time::Delta());
}

void CharacterController::Move(Vec3 offset) {
    if (serial == 0) return;
    Physics& physics = PerRun<Physics>();
    physics.Refresh();

    // Only what stands higher than a step is a wall.
    Volume torso{volume.centre, Quat(), volume.extent, volume.radius};
    // The feet rise by a step and the crown stays: with extent 0.5, radius 0.5 and step 0.35, the
    // extent becomes 0.325 and the centre rises 0.175.
    torso.extent.y = std::max(volume.extent.y - stepHeight / 2, 0.f);
    torso.centre.y += stepHeight - (volume.extent.y - torso.extent.y);
    const Vec3 start = torso.centre;
    // Below the cap a stride is shorter than the radius, so the centre cannot cross a thin wall
    // between two tests: 1.2 m at radius 0.5 makes 3 strides of 0.4 m.
    const int strides =
        std::min(1 + static_cast<int>(Length(Flat(offset)) / torso.radius), mostStrides);
    for (int i = 0; i < strides; ++i) {
        torso.centre += Flat(offset) / static_cast<float>(strides);
        torso.centre += Clearance(torso);
    }
    Vec3 shift = torso.centre - start;

    const float tallness = 2 * (volume.extent.y + volume.radius);
    // Looking a step further down keeps a walker on the ground over kerbs and down slopes.
    const float cling = grounded && offset.y <= 0 ? stepHeight : 0;
    const Vec3 crown = volume.centre + shift + axis::up * (tallness / 2);
    const auto ground = physics.FindGround(crown, -axis::up, tallness - offset.y + cling, Layer());
    grounded = ground.has_value();
    // A hit nearer than the feet lifts the figure: 1.8 m below the crown of a 2 m figure means 0.2
    // m up.
    shift.y = ground ? tallness - ground->distance : offset.y;

    if (Length(shift) > 1e-5f) GetTransform().SetPosition(GetTransform().Position() + shift);
}

Vec3 CharacterController::Clearance(const Volume& capsule) const {
    Physics& physics = PerRun<Physics>();
    const LayerMask meets = physics.LayersMetBy(Layer());
    physics.candidates.clear();
    physics.scenery.FindNear(capsule, physics.candidates, meets);
    if (solid) physics.actors.FindNear(capsule, physics.candidates, meets);

    Volume freed = capsule;
    for (const Collider* other : physics.candidates) {
        if (other->trigger || other->character) continue;
        if (!meets.Contains(other->Layer())) continue;
        if (other->GetTransform().IsWithin(GetTransform())) continue;
        const auto penetration = freed.Penetrate(other->volume);
        // Floors and ceilings are left out, so the normal has a level part to push along. Each
        // push moves the capsule that the next collider is tested against.
        if (penetration && std::abs(penetration->normal.y) < steepestGround) {
            freed.centre += Normalised(Flat(penetration->normal)) * penetration->depth;
        }
    }
    return freed.centre - capsule.centre;
}

}  // namespace kerbside
