/*
 * Declares the function that adds the road components to a registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterRoads(TypeRegistry& types);

}  // namespace kerbside
