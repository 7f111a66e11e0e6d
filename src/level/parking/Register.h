/*
 * Declares the call that adds the parking components to a registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterParking(TypeRegistry& types);

}  // namespace kerbside
