/*
 * Adds this folder's types to the registry that it is given. `Planting` and `SceneMaterials`,
 * plain structs without a `Component` base, are not among them. A newly written component needs a
 * line of its own here.
 */
#include "world/scenery/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "world/scenery/Clearing.h"
#include "world/scenery/Dressing.h"
#include "world/scenery/Horizon.h"
#include "world/scenery/ModelColliders.h"
#include "world/scenery/SceneChanger.h"
#include "world/scenery/Spinner.h"
#include "world/scenery/Surroundings.h"
#include "world/scenery/Variants.h"

namespace kerbside {

void RegisterScenery(TypeRegistry& types) {
    types.Add<Clearing>();
    types.Add<Dressing>();
    types.Add<Horizon>();
    types.Add<ModelColliders>();
    types.Add<SceneChanger>();
    types.Add<Spinner>();
    types.Add<Surroundings>();
    types.Add<Variants>();
}

}  // namespace kerbside
