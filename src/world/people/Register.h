/*
 * Declares the call that adds the people components to a registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterPeople(TypeRegistry& types);

}  // namespace kerbside
