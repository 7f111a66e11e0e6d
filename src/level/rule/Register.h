/*
 * Declares the call that registers the level rule's component types.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterRule(TypeRegistry& types);

}  // namespace kerbside
