/*
 * Registers the spline components with the given type registry, which takes them as template
 * arguments.
 */
#include "engine/spline/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/spline/ControlPoint.h"
#include "engine/spline/Spline.h"

namespace kerbside {

void RegisterSplines(TypeRegistry& types) {
    types.Add<ControlPoint>();
    types.Add<Spline>();
}

}  // namespace kerbside
