/*
 * Declares the call that registers the components for scene changes.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterSceneChanges(TypeRegistry& types);

}  // namespace kerbside
