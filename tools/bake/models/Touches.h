#pragma once

#include "bake/models/Item.h"
#include "bake/models/Surface.h"

namespace kerbside::bake {

/// Applies the keys of an item that rework finished faces, such as `drop`, `mottle` and `uv`.
void ApplyTouches(Item& item, Surface& surface);
void Tint(Surface& surface, Vec3 factor);

}  // namespace kerbside::bake
