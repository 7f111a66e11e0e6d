/*
 * Declares the call that registers the scenery types with a registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterScenery(TypeRegistry& types);

}  // namespace kerbside
