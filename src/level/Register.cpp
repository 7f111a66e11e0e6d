#include "level/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "level/camera/Register.h"
#include "level/controls/Register.h"
#include "level/vehicle/Register.h"

namespace kerbside {

void RegisterLevel(TypeRegistry& types) {
    RegisterCameras(types);
    RegisterControls(types);
    RegisterVehicles(types);
}

}  // namespace kerbside
