/*
 * Declares the call that adds the physics types to a registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterPhysics(TypeRegistry& types);

}  // namespace kerbside
