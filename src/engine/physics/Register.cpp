/*
 * Adds the physics types to the registry that the caller passes in, one `Add` for each. A further
 * type needs both its header above and its own line in the function.
 */
#include "engine/physics/Register.h"

#include "engine/physics/Body.h"
#include "engine/physics/Car.h"
#include "engine/physics/CarBodywork.h"
#include "engine/physics/CarSound.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerActions.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void RegisterPhysics(TypeRegistry& types) {
    types.Add<Body>();
    types.Add<Car>();
    types.Add<CarBodywork>();
    types.Add<CarSound>();
    types.Add<CharacterController>();
    types.Add<Collider>();
    types.Add<TriggerActions>();
    types.Add<WheelCollider>();
}

}  // namespace kerbside
