#pragma once

#include "engine/scene/SceneObject.h"

namespace kerbside {

/// The window of the makers' other games.
class PromotMoregames : public Component {};

}  // namespace kerbside
