/*
 * Adds the placement components to a type registry, one call for each type. GroundSettler is not
 * among them: it is abstract, and takes part only as the base of SetGroundPosition and
 * SetGroundPositionExample, so it cannot be created by itself.
 */
#include "world/placement/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "world/placement/GridSetPosition.h"
#include "world/placement/OnGround.h"
#include "world/placement/OnTerrain.h"
#include "world/placement/SetGameObjectLayer.h"
#include "world/placement/SetGroundPosition.h"
#include "world/placement/SetGroundPositionExample.h"
#include "world/placement/SetParent.h"
#include "world/placement/TransformTrack.h"

namespace kerbside {

void RegisterPlacement(TypeRegistry& types) {
    types.Add<GridSetPosition>();
    types.Add<OnGround>();
    types.Add<OnTerrain>();
    types.Add<SetGameObjectLayer>();
    types.Add<SetGroundPosition>();
    types.Add<SetGroundPositionExample>();
    types.Add<SetParent>();
    types.Add<TransformTrack>();
}

}  // namespace kerbside
