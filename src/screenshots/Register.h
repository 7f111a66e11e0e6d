/*
 * Declares the call that enters the screenshot components in a registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterScreenshots(TypeRegistry& types);

}  // namespace kerbside
