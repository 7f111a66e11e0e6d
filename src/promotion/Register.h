/*
 * Declares the promotion's registration; the forward declaration suffices for a reference.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterPromotion(TypeRegistry& types);

}  // namespace kerbside
