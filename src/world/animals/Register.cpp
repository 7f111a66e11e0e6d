/*
 * Adds the animal component types to the registry that the caller passes in, so one call makes the
 * whole set known to it. Wanderer, their abstract base in this folder, is not among them.
 */
#include "world/animals/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "world/animals/AnimalAINpc.h"
#include "world/animals/AnimalAINpcWater.h"
#include "world/animals/AnimalTriggers.h"
#include "world/animals/DinosaurAI.h"
#include "world/animals/DinosaurAINpc.h"
#include "world/animals/MakePositions.h"
#include "world/animals/WaterFix.h"

namespace kerbside {

void RegisterAnimals(TypeRegistry& types) {
    types.Add<AITrigger>();
    types.Add<AnimalAINpc>();
    types.Add<AnimalAINpcWater>();
    types.Add<DinosaurAI>();
    types.Add<DinosaurAINpc>();
    types.Add<MakePositions>();
    types.Add<WaterFix>();
    types.Add<flyTrigger>();
}

}  // namespace kerbside
