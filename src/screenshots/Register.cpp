#include "screenshots/Register.h"

#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void RegisterScreenshots([[maybe_unused]] TypeRegistry& types) {}

}  // namespace kerbside
