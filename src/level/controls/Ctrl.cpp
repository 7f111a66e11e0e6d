/*
 * Sets the velocity of a physics body once, when its object starts.
 */
#include "level/controls/Ctrl.h"

#include "engine/physics/Body.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void Ctrl::Describe(TypeInfo<Ctrl>& type) {
    type.Field("speed", &Ctrl::speed).Field("target", &Ctrl::target);
}

void Ctrl::OnStart() {
    // The object must carry a Body, as the result is used directly.
    GetComponent<Body>()->SetVelocity({10, 0, 0});
}

}  // namespace kerbside
