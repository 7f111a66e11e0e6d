#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Motion.h"
#include "engine/physics/Volume.h"

namespace kerbside {

class Collider;

/// Moves solids by their velocities and keeps them out of each other. Gravity, drag and tyres
/// act before it, on each body's `Motion`. Fixed solids cost nothing until something comes near.
class Solver {
public:
    struct Solid;

    struct Piece {
        Collider* collider = nullptr;
        Volume volume;
    };

    /// Two solids meet when the layer of each is among those that the other meets.
    struct Filter {
        int layer = 0;
        uint32_t meets = 0;
    };

    struct Touch {
        Collider* first = nullptr;
        Collider* second = nullptr;
        float impulse = 0;
    };

    Solver();
    ~Solver();

    /// The piece's volume is in world space. Small pieces near each other make one solid for the
    /// broad phase, and a touch still names the piece's own collider.
    Solid* AddFixed(const Piece& piece, Filter filter);

    /// The pieces are relative to the centre of mass. `motion` is read before each step and,
    /// unless the solid is kinematic, written after it, so it must outlive the solid.
    Solid* AddMoving(std::span<const Piece> pieces, Motion& motion, bool kinematic, Filter filter);

    /// Also takes null.
    void Remove(Solid* solid);

    /// Returns the colliders that press against each other, valid until the next step.
    std::span<const Touch> Step(float seconds);

private:
    struct World;

    Solid* AddAlone(const Piece& piece, Filter filter);

    std::unique_ptr<World> world;
};

}  // namespace kerbside
