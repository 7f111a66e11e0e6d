#pragma once

#include "engine/physics/Collider.h"

namespace kerbside {

/// An upright capsule for a figure that walks. It slides along walls, takes kerbs and follows the
/// ground. It never holds a vehicle up: one that runs into it gives it a collision and pushes it
/// aside. While disabled it neither moves nor collides.
class CharacterController : public Collider {
public:
    float stepHeight = 0.35f;
    /// When off it walks through vehicles and gets no collisions, but still sets off triggers.
    bool solid = true;

    CharacterController();
    static void Describe(TypeInfo<CharacterController>& type);

    /// Moves for this frame at a level velocity, under gravity. The vertical part is ignored.
    void Walk(Vec3 velocity);

    /// Moves by an offset, as far as walls and the ground allow.
    void Move(Vec3 offset);

    /// Whether the last move ended on the ground.
    bool Grounded() const { return grounded; }

private:
    /// The level shift that frees a capsule from whatever it stands in.
    Vec3 Clearance(const Volume& capsule) const;

    float fallSpeed = 0;
    bool grounded = false;
};

}  // namespace kerbside
