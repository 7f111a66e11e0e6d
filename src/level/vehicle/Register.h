/*
 * Declares the one call that adds the vehicle types to a registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterVehicles(TypeRegistry& types);

}  // namespace kerbside
