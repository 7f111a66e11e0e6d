#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace kerbside::bake {

/// One sprite's worth of an SVG file. Lengths are in design pixels.
struct Picture {
    std::string name;
    std::string document;  ///< A whole SVG document that shows only this picture.
    Vec2 size{0};
    float density = 3;  ///< Baked pixels to a design pixel; 3 is sharp on a 4K screen.
    std::optional<std::array<float, 4>> border;  ///< Left, top, right, bottom.
};

/// Gives a picture "name/id" for every symbol of an SVG file or, when it has none, the whole file
/// as the picture "name". Throws when a size, density or border makes no sense.
std::vector<Picture> SplitSheet(const std::string& name, std::string_view svg);

}  // namespace kerbside::bake
