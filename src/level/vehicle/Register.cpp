#include "level/vehicle/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "level/vehicle/Airscrew.h"
#include "level/vehicle/Helicopter.h"
#include "level/vehicle/RandomSkin.h"
#include "level/vehicle/VehicleController.h"
#include "level/vehicle/WheelColliderInfos.h"
#include "level/vehicle/WheelFollow.h"

namespace kerbside {

void RegisterVehicles(TypeRegistry& types) {
    types.Add<Airscrew>();
    types.Add<Helicopter>();
    types.Add<RandomSkin>();
    types.Add<VehicleController>();
    types.Add<WheelColliderInfos>();
    types.Add<WheelFollow>();
}

}  // namespace kerbside
