/*
 * Declares the call that registers the UI components.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterUi(TypeRegistry& types);

}  // namespace kerbside
