#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Marks an arrow in a parking lot.
class ParkingLotArrow : public Component {};

}  // namespace kerbside
