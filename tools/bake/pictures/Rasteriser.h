#pragma once

#include <filesystem>
#include <string>

#include "bake/pictures/Sheet.h"

namespace kerbside::bake {

/// Makes one font the only one that text in pictures can have, so that every machine bakes the same
/// pictures. Call it before any thread draws.
void UseOnlyFont(const std::filesystem::path& font);

/// The picture as a PNG file with straight alpha. Throws when the SVG is broken.
std::string Rasterise(const Picture& picture);

}  // namespace kerbside::bake
