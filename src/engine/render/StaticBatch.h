#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Marks the meshes below it as scenery, those that arrive later too. They are culled a chunk at a
/// time and stay on the graphics card. One that moves after all leaves the batch until it rests.
class StaticBatch : public Component {};

}  // namespace kerbside
