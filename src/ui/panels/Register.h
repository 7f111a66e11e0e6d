/*
 * Declares the function that registers the panel components.
 */
#pragma once

namespace kerbside {

// A forward declaration is enough for a reference parameter.
class TypeRegistry;

void RegisterPanels(TypeRegistry& types);

}  // namespace kerbside
