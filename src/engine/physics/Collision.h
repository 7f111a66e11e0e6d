#pragma once

#include "engine/physics/Collider.h"

namespace kerbside {

/// A contact between solids, as one of the two learns of it.
struct Collision {
    Collider& other;
    float impulse = 0;  ///< Newton-seconds that kept them apart in this step.
};

}  // namespace kerbside
