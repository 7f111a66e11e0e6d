/*
 * Enters the four fuel components in the type registry; a new one needs its own line here.
 */
#include "level/fuel/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "level/fuel/OiShowlPanel.h"
#include "level/fuel/OilAddCanvas.h"
#include "level/fuel/OilAdder.h"
#include "level/fuel/OilUseCheck.h"

namespace kerbside {

void RegisterFuel(TypeRegistry& types) {
    types.Add<OiShowlPanel>();
    types.Add<OilAddCanvas>();
    types.Add<OilAdder>();
    types.Add<OilUseCheck>();
}

}  // namespace kerbside
