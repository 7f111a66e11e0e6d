#pragma once

#include "engine/base/Resources.h"
#include "engine/render/DrawList.h"

namespace kerbside {

class Sprite;

/// How a sprite is drawn in the scene. With no sprite it is a soft, round spot.
Look SpriteLook(const Asset<Sprite>& sprite, bool additive);

}  // namespace kerbside
