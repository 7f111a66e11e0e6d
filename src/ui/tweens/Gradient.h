#pragma once

#include <vector>

#include "engine/base/Value.h"

namespace kerbside {

class Scope;

/// Colours along the range from 0 to 1, written as `[[0, "#FFB52E"], [1, "#EF5B5B"]]`.
struct Gradient {
    struct Key {
        float position = 0;
        Colour colour;
    };

    std::vector<Key> keys;  ///< In rising order.

    /// Level beyond the first and last keys, and white without any.
    Colour Evaluate(float position) const;

    void ReadFrom(const Value& value, const Scope& scope);
    Value ToValue() const;
};

}  // namespace kerbside
