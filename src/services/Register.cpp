#include "services/Register.h"

#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void RegisterServices([[maybe_unused]] TypeRegistry& types) {}

}  // namespace kerbside
