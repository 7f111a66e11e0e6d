/*
 * Declares the function that registers rendering components, with TypeRegistry only
 * forward-declared.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterRender(TypeRegistry& types);

}  // namespace kerbside
