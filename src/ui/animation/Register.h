/*
 * Declares the one call that registers the interface's animation components.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterUiAnimations(TypeRegistry& types);

}  // namespace kerbside
