/*
 * Passes one type registry through the registration function of each area of the world code, so
 * that a caller needs a single call for all of them.
 */
#include "world/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "world/animals/Register.h"
#include "world/chase/Register.h"
#include "world/lighting/Register.h"
#include "world/people/Register.h"
#include "world/placement/Register.h"
#include "world/props/Register.h"
#include "world/roads/Register.h"
#include "world/scenery/Register.h"
#include "world/tools/Register.h"
#include "world/traffic/Register.h"

namespace kerbside {

// An area added to the world needs its own call here, besides its include above.
void RegisterWorld(TypeRegistry& types) {
    RegisterAnimals(types);
    RegisterChase(types);
    RegisterLighting(types);
    RegisterPeople(types);
    RegisterPlacement(types);
    RegisterProps(types);
    RegisterRoads(types);
    RegisterScenery(types);
    RegisterTools(types);
    RegisterTraffic(types);
}

}  // namespace kerbside
