#include "services/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "services/hub/SDKComponent.h"

namespace kerbside {

void RegisterServices(TypeRegistry& types) {
    types.Add<SDKComponent>();
}

}  // namespace kerbside
