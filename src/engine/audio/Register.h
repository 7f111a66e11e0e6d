/*
 * Declares the call through which RegisterEngine adds the audio components.
 */
#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterAudio(TypeRegistry& types);

}  // namespace kerbside
