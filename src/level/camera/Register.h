/*
 * Declares the cameras' registration step, which RegisterLevel calls with its own registry.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterCameras(TypeRegistry& types);

}  // namespace kerbside
