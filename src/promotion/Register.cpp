#include "promotion/Register.h"

#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void RegisterPromotion([[maybe_unused]] TypeRegistry& types) {}

}  // namespace kerbside
