/*
 * Declares the call that adds the UI toolkit's types to a registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterUiToolkit(TypeRegistry& types);

}  // namespace kerbside
