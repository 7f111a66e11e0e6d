#include "core/Register.h"

#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void RegisterCore([[maybe_unused]] TypeRegistry& types) {}

}  // namespace kerbside
