#pragma once

#include "engine/scene/TypeRegistry.h"

namespace kerbside {

/// Makes the engine's own components known to content.
void RegisterEngine(TypeRegistry& types);

}  // namespace kerbside
