#pragma once

#include <string>

#include "engine/base/Value.h"
#include "engine/math/Vector.h"

namespace kerbside {

class Scope;

/// One tile of a hand-written road, such as "Corner left stop as Market"; see docs/roads.md.
struct RouteStep {
    enum class Turn { None, Left, Right };

    std::string tile;
    Turn turn = Turn::None;
    bool reversed = false;
    bool stop = false;
    std::string name;

    /// In degrees, for a road that enters in this grid direction.
    float TileYaw(Vec2 entry) const;
    Vec2 Exit(Vec2 entry) const;

    void ReadFrom(const Value& value, const Scope& scope);
    Value ToValue() const;
};

}  // namespace kerbside
