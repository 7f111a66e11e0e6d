#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"

namespace kerbside {

/// From A to Z, whatever the letter case. Missing sprites come first.
inline void SortSpritesByName(std::vector<Asset<Sprite>>& sprites) {
    std::ranges::stable_sort(sprites, {}, [](const Asset<Sprite>& sprite) {
        return sprite ? ToLower(sprite->Name()) : std::string();
    });
}

}  // namespace kerbside
