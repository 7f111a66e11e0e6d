/*
 * Adds the animator and the figure it poses to the registry it is handed.
 */
#include "engine/animation/Register.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void RegisterAnimation(TypeRegistry& types) {
    types.Add<Animator>();
    types.Add<Figure>();
}

}  // namespace kerbside
