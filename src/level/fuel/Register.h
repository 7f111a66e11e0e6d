/*
 * Declares the call that enters the fuel components in a registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterFuel(TypeRegistry& types);

}  // namespace kerbside
