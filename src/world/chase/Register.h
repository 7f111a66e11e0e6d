/*
 * Declares the one call that registers the chase component types.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterChase(TypeRegistry& types);

}  // namespace kerbside
