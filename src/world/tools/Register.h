/*
 * Declares the entry point that adds the tools' types to a registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterTools(TypeRegistry& types);

}  // namespace kerbside
