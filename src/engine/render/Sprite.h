#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace kerbside {

/// A whole texture as the interface shows it: with a size in design pixels and, if it stretches
/// like a frame, a border that does not. Small sprites are packed together when they are drawn.
class Sprite : public Resource {
public:
    /// Design pixels.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    explicit Sprite(Asset<Texture> texture) : texture(std::move(texture)) {}

    /// The baked picture art/NAME.png, with the settings in art/NAME.sprite if there are any: the
    /// lines "density D" and "border LEFT BOTTOM RIGHT TOP".
    static Asset<Sprite> Load(const std::string& name);

    /// Design pixels.
    Vec2 Size() const { return Vec2(texture->Width(), texture->Height()) / density; }

    const Asset<Texture> texture;
    float density = 1;  ///< Texture pixels to a design pixel.
    Border border;
};

}  // namespace kerbside
