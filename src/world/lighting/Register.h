/*
 * Declares the single call that registers the lighting components.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterLighting(TypeRegistry& types);

}  // namespace kerbside
