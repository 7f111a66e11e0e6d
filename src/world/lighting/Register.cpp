/*
 * Adds the lighting components to the registry it is given, one line for each class. A further
 * component needs its own line here.
 */
#include "world/lighting/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "world/lighting/DayAndNightSelect.h"
#include "world/lighting/DayNightCycle.h"
#include "world/lighting/EnvironmentLighting.h"
#include "world/lighting/MaterialReplace.h"
#include "world/lighting/NightPointLightChecker.h"
#include "world/lighting/SkyBoxRotation.h"

namespace kerbside {

// `EnvironmentLighting::Mood` has a `Describe` too, but is a plain struct and not added.
void RegisterLighting(TypeRegistry& types) {
    types.Add<DayAndNightSelect>();
    types.Add<DayNightCycle>();
    types.Add<EnvironmentLighting>();
    types.Add<MaterialReplace>();
    types.Add<NightPointLightChecker>();
    types.Add<SkyBoxRotation>();
}

}  // namespace kerbside
