#pragma once

#include <optional>
#include <string_view>

#include "bake/models/Surface.h"

namespace kerbside::bake {

/// A line of capitals one unit high, centred in the plane z = 0 and facing -Z, in strokes `weight`
/// wide. None if a character has no glyph.
std::optional<Surface> Lettering(std::string_view text, float weight, const Finish& finish);

}  // namespace kerbside::bake
