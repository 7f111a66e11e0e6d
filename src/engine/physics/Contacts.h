#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/physics/Solver.h"

namespace kerbside {

class ColliderTree;

/// Remembers which colliders touch, and tells their objects when that begins, lasts and ends.
/// Only what has moved is looked at again.
class Contacts {
public:
    void NoteMoved(Collider& collider);

    /// Called after each step, with the solver's touches, the tree of movers and that of the fixed
    /// triggers.
    void Update(std::span<const Solver::Touch> touches, const ColliderTree& actors,
                const ColliderTree& sensors);

private:
    enum class Kind { Sensed, Brushed, Pressed };  ///< By a trigger; a character; the solver.

    struct Pair {
        uint64_t key = 0;  ///< Both serials, which also give the order of the events.
        Ref<Collider> first;
        Ref<Collider> second;
        Kind kind = Kind::Sensed;
        float impulse = 0;

        Pair(Collider& a, Collider& b, Kind kind, float impulse = 0);

        /// Neither collider has been disabled since the pair was made.
        bool Intact() const;
    };

    enum class Phase { Enter, Stay, Exit };

    void FindOverlaps(Collider& collider, const ColliderTree& actors, const ColliderTree& sensors);
    void Announce() const;
    static void Announce(const Pair& pair, Phase phase);
    static void Tell(Collider& collider, Collider& other, const Pair& pair, Phase phase);

    std::vector<Ref<Collider>> moved;
    std::vector<Pair> before;
    std::vector<Pair> now;
    std::vector<Collider*> nearby;
};

}  // namespace kerbside
