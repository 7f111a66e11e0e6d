/*
 * Declares the spline registration, needing only a forward declaration of the registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterSplines(TypeRegistry& types);

}  // namespace kerbside
