/*
 * Declares the function that adds the ad components to a registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterAds(TypeRegistry& types);

}  // namespace kerbside
