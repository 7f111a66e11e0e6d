/*
 * Declares the one call that registers the animal component types.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterAnimals(TypeRegistry& types);

}  // namespace kerbside
