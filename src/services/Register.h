/*
 * Declares the single call that registers the service components with a registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterServices(TypeRegistry& types);

}  // namespace kerbside
