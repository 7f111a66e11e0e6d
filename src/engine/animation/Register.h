/*
 * Declares the function that adds the animation components to a registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterAnimation(TypeRegistry& types);

}  // namespace kerbside
