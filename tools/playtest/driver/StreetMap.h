#pragma once

#include <vector>

#include "engine/spline/Polyline.h"

namespace kerbside {
class Transform;
class TownTraffic;
}  // namespace kerbside

namespace kerbside::playtest {

/// Finds ways through a town, whose streets branch.
class StreetMap {
public:
    explicit StreetMap(const TownTraffic& town);

    /// The lane from one pose to another, over the fewest tiles. Empty when there is none.
    Polyline Route(const Transform& from, const Transform& to) const;

private:
    /// Every way across a tile, from one of its edges to another.
    std::vector<Polyline> ways;
};

}  // namespace kerbside::playtest
