/*
 * Loads a sprite's texture, then reads its optional settings as words separated by white space. A
 * missing texture gives null, while bad settings throw an error that names their file.
 */
#include "engine/render/Sprite.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/base/Files.h"
#include "engine/base/Value.h"

namespace kerbside {

Asset<Sprite> Sprite::Load(const std::string& name) {
    auto texture = Resources::Find<Texture>(name);
    if (!texture) return nullptr;

    auto sprite = std::make_shared<Sprite>(std::move(texture));
    const auto settingsFile = Resources::Locate("art/" + name + ".sprite");
    // A file that cannot be read counts as empty, and so fails the check below.
    std::istringstream settings(settingsFile ? files::Read(*settingsFile).value_or("") : "");
    // The bake writes at least the density of every sprite.
    if (settingsFile && settings.peek() == std::char_traits<char>::eof()) {
        throw ContentError::InFile(settingsFile->string(), "holds no settings");
    }
    for (std::string setting; settings >> setting;) {
        Border& border = sprite->border;
        // A number that does not parse fails just like an unknown name. Density must be positive
        // because Size divides by it. Without a settings file the stream is empty, and the loop
        // never runs.
        const bool understood =
            (setting == "density" && settings >> sprite->density && sprite->density > 0) ||
            (setting == "border" &&
             settings >> border.left >> border.bottom >> border.right >> border.top);
        if (!understood)
            throw ContentError::InFile(settingsFile->string(),
                                       fmt::format("a bad setting '{}'", setting));
    }
    return sprite;
}

}  // namespace kerbside
