/*
 * Declares the one call that adds the frontend's component types to a registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterFrontend(TypeRegistry& types);

}  // namespace kerbside
