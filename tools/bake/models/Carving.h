#pragma once

#include "bake/models/Surface.h"

namespace kerbside::bake {

struct Carving {
    Surface inside;
    Surface outside;  ///< Faces that the solid misses stay whole.
};

/// Splits the faces of `surface` at the boundary of a convex solid.
Carving Carve(const Surface& surface, const Surface& solid);

}  // namespace kerbside::bake
