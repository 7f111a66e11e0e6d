/*
 * Fans registration out to the parts of the level: RegisterGame calls in here, and each call below
 * hands the same registry on to one folder's own function. Nothing is kept or returned.
 */
#include "level/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "level/camera/Register.h"
#include "level/controls/Register.h"
#include "level/freemode/Register.h"
#include "level/fuel/Register.h"
#include "level/hud/Register.h"
#include "level/mission/Register.h"
#include "level/parking/Register.h"
#include "level/rule/Register.h"
#include "level/vehicle/Register.h"

namespace kerbside {

void RegisterLevel(TypeRegistry& types) {
    RegisterCameras(types);
    RegisterControls(types);
    RegisterFuel(types);
    RegisterFreeMode(types);
    RegisterHud(types);
    RegisterMission(types);
    RegisterParking(types);
    RegisterRule(types);
    RegisterVehicles(types);
}

}  // namespace kerbside
