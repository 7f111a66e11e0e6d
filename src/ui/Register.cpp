#include "ui/Register.h"

#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void RegisterUi([[maybe_unused]] TypeRegistry& types) {}

}  // namespace kerbside
