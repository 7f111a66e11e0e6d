#pragma once

#include "bake/models/Item.h"
#include "bake/models/Surface.h"

namespace kerbside::bake {

/// The faces of an item that is a box, a lathe, a sweep or another plain shape, in its own space.
/// `mirrored` says that they will end up as a mirror image.
Surface MakeShape(Item& item, const Finish& finish, bool mirrored);

}  // namespace kerbside::bake
