/*
 * Declares the single entry point that registers the world's types.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterWorld(TypeRegistry& types);

}  // namespace kerbside
