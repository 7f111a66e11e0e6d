/*
 * Makes the parking components known to the type registry in one call.
 */
#include "level/parking/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "level/parking/ParkActions.h"
#include "level/parking/ParkArea.h"
#include "level/parking/ParkInfo.h"
#include "level/parking/ParkTriger.h"
#include "level/parking/ParkingLotArrow.h"
#include "level/parking/ParkingLotControl.h"
#include "level/parking/RandomBarrierCar.h"

namespace kerbside {

// ParkingBay is left out because it is only the base of ParkArea and ParkArea2, and its
// constructor is protected.
void RegisterParking(TypeRegistry& types) {
    types.Add<ParkActions>();
    types.Add<ParkArea>();
    types.Add<ParkArea2>();
    types.Add<ParkInfo>();
    types.Add<ParkTriger>();
    types.Add<ParkingLotArrow>();
    types.Add<ParkingLotControl>();
    types.Add<RandomBarrierCar>();
}

}  // namespace kerbside
