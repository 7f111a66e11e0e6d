#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Keeps a rectangle around its object free of the tile's `Dressing`.
class Clearing : public Component {
public:
    Vec2 size;  ///< Metres along X and Z.

    static void Describe(TypeInfo<Clearing>& type);
};

}  // namespace kerbside
