#pragma once

#include "level/vehicle/GoUpTriger.h"

namespace kerbside {

/// The boarding zone that lets a character on foot and a vehicle take turns.
class RideTriger : public GoUpTriger {};

}  // namespace kerbside
