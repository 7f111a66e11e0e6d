/*
 * Adds the vehicle component types to a TypeRegistry in a single call. Each type is named by its
 * class, so a new component needs both an include above and an Add line in RegisterVehicles.
 */
#include "level/vehicle/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "level/vehicle/Airscrew.h"
#include "level/vehicle/AudioCtrl.h"
#include "level/vehicle/BackLight.h"
#include "level/vehicle/DriverMan.h"
#include "level/vehicle/FirstRPMInfo.h"
#include "level/vehicle/GoUpTriger.h"
#include "level/vehicle/Helicopter.h"
#include "level/vehicle/HelicopterAudioCtrl.h"
#include "level/vehicle/PartyBus.h"
#include "level/vehicle/RandomSkin.h"
#include "level/vehicle/VehicleController.h"
#include "level/vehicle/VehicleDetailControl.h"
#include "level/vehicle/WheelColliderInfos.h"
#include "level/vehicle/WheelFollow.h"

namespace kerbside {

// Kept in alphabetical order, like the includes, which makes it easy to check one list against the
// other.
void RegisterVehicles(TypeRegistry& types) {
    types.Add<Airscrew>();
    types.Add<AudioCtrl>();
    types.Add<BackLight>();
    types.Add<DriverMan>();
    types.Add<FirstRPMInfo>();
    types.Add<GoUpTriger>();
    types.Add<Helicopter>();
    types.Add<HelicopterAudioCtrl>();
    types.Add<PartyBus>();
    types.Add<RandomSkin>();
    types.Add<VehicleController>();
    types.Add<VehicleDetailControl>();
    types.Add<WheelColliderInfos>();
    types.Add<WheelFollow>();
}

}  // namespace kerbside
