/*
 * Declares the single call that registers the types of free mode.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterFreeMode(TypeRegistry& types);

}  // namespace kerbside
