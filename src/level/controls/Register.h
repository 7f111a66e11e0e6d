/*
 * Declares the one call that adds the control components to a type registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterControls(TypeRegistry& types);

}  // namespace kerbside
