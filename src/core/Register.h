/*
 * Offers the one call that registers the core types, without including the registry's own header.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterCore(TypeRegistry& types);

}  // namespace kerbside
