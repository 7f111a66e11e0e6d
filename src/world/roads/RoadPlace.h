#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Moves its object to a place on the road of the `RoadMapCreator` above it; see docs/roads.md.
class RoadPlace : public Component {
public:
    std::string place;
    Vec3 offset;     ///< Metres right of, above and ahead of the place.
    float turn = 0;  ///< Degrees to the right.

    static void Describe(TypeInfo<RoadPlace>& type);

    void Move();

    void OnCreate() override { Move(); }
};

}  // namespace kerbside
