/*
 * Declares the level's registration step; the forward declaration spares includers the registry's
 * header.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterLevel(TypeRegistry& types);

}  // namespace kerbside
