/*
 * Declares the entry point that RegisterTools calls for the selector's types.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterSelector(TypeRegistry& types);

}  // namespace kerbside
