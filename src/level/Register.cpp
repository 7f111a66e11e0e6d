#include "level/Register.h"

#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void RegisterLevel([[maybe_unused]] TypeRegistry& types) {}

}  // namespace kerbside
