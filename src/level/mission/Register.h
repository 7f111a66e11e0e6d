/*
 * Declares the call that adds the mission's component types to a registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterMission(TypeRegistry& types);

}  // namespace kerbside
