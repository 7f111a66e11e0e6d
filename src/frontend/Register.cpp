#include "frontend/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "frontend/ModeInfo.h"

namespace kerbside {

void RegisterFrontend(TypeRegistry& types) {
    types.Add<ModeInfo>();
}

}  // namespace kerbside
