#pragma once

#include <optional>

#include "playtest/driver/ObstacleMap.h"
#include "playtest/driver/Path.h"

namespace kerbside::playtest {

/// Finds a short way between two poses of the rear axle, forwards and backwards as needed, with
/// few changes of gear. Gives none when there is no way that keeps clear of the obstacles.
std::optional<Manoeuvre> PlanManoeuvre(const Footprint& vehicle, ObstacleMap& obstacles,
                                       const GroundPose& from, const GroundPose& to);

}  // namespace kerbside::playtest
