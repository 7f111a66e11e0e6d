#include "frontend/Register.h"

#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void RegisterFrontend([[maybe_unused]] TypeRegistry& types) {}

}  // namespace kerbside
