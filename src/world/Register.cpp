#include "world/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "world/lighting/Register.h"

namespace kerbside {

void RegisterWorld(TypeRegistry& types) {
    RegisterLighting(types);
}

}  // namespace kerbside
