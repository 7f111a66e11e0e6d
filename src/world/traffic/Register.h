/*
 * Declares the one call that registers the traffic components.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterTraffic(TypeRegistry& types);

}  // namespace kerbside
