/*
 * Declares the function that adds the prop components to a registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterProps(TypeRegistry& types);

}  // namespace kerbside
