/*
 * Declares the single call that registers the HUD's component types.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterHud(TypeRegistry& types);

}  // namespace kerbside
