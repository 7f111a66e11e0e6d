#include "world/placement/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "world/placement/OnTerrain.h"
#include "world/placement/SetGroundPosition.h"

namespace kerbside {

void RegisterPlacement(TypeRegistry& types) {
    types.Add<OnTerrain>();
    types.Add<SetGroundPosition>();
}

}  // namespace kerbside
