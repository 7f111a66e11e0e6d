/*
 * Declares the one call that registers the sound component types.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterSound(TypeRegistry& types);

}  // namespace kerbside
