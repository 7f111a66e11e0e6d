/*
 * Declares the call that adds the placement components to a registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterPlacement(TypeRegistry& types);

}  // namespace kerbside
