#include "engine/render/Sprite.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/base/Value.h"

namespace kerbside {

Asset<Sprite> Sprite::Load(const std::string& name) {
    auto texture = Resources::Find<Texture>(name);
    if (!texture) return nullptr;

    auto sprite = std::make_shared<Sprite>(std::move(texture));
    std::istringstream settings(Resources::Read("art/" + name + ".sprite").value_or(""));
    for (std::string setting; settings >> setting;) {
        Border& border = sprite->border;
        const bool understood =
            (setting == "density" && settings >> sprite->density && sprite->density > 0) ||
            (setting == "border" &&
             settings >> border.left >> border.bottom >> border.right >> border.top);
        if (!understood)
            throw ContentError({}, fmt::format("the sprite {} has a bad {}", name, setting));
    }
    return sprite;
}

}  // namespace kerbside
