#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace kerbside {

/// A smooth function through (x, y) keys, which never overshoots a key and is level beyond its
/// ends.
struct Curve {
    std::vector<Vec2> keys;  ///< In rising order of x.

    /// 0 when there are no keys.
    float Evaluate(float x) const;
};

}  // namespace kerbside
