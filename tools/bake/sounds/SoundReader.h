#pragma once

#include "bake/sounds/Sound.h"

namespace kerbside {
class Value;
}

namespace kerbside::bake::sounds {

/// Reads a clip's description (docs/sound.md); `instruments` maps names to lists of layers.
/// Throws ContentError.
Sound ReadSound(const Value& clip, const Value& instruments);

}  // namespace kerbside::bake::sounds
