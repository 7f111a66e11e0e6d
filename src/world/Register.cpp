#include "world/Register.h"

#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void RegisterWorld([[maybe_unused]] TypeRegistry& types) {}

}  // namespace kerbside
