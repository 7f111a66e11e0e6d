/*
 * Declares the function that is given the type registry for the reward effects.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterRewardEffects(TypeRegistry& types);

}  // namespace kerbside
