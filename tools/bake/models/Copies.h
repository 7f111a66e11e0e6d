#pragma once

#include <optional>
#include <vector>

#include "bake/models/Item.h"

namespace kerbside::bake {

struct Copy {
    Mat4 placement;
    glm::ivec3 index{};
    float tint = 1;
};

/// Where an item's row, grid, ring or other arrangement puts it, if it has one.
std::optional<std::vector<Copy>> ArrangeCopies(Item& item);
/// The identity, followed by the reflections that the item's `mirror` asks for.
std::vector<Mat4> MirrorImages(Item& item);

}  // namespace kerbside::bake
