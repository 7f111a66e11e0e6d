#pragma once

#include <string_view>

#include "engine/base/Resources.h"
#include "engine/math/Colour.h"

namespace kerbside {

class Texture;

enum class Shader {
    Lit,          ///< Takes sun, shadow and lamps.
    Unlit,        ///< Shows its own colour, by day and by night.
    Transparent,  ///< Unlit, lets the texture's alpha through, and casts no shadow.
    Additive,     ///< Unlit, and only brightens what lies behind it.
    Sky,          ///< For an `Atmosphere`.
};

/// How a surface looks; see docs/rendering.md. A change shows on everything that shares it.
class Material : public Resource {
public:
    /// The file materials/NAME.yaml.
    static Asset<Material> Load(const std::string& name);

    /// None for any property but "_MainTex".
    Asset<Texture> TextureNamed(std::string_view property) const;

    Shader shader = Shader::Lit;
    Colour colour;  ///< "_Color": multiplies the vertices' colours. Below alpha 1 it blends.
    Asset<Texture> texture;  ///< "_MainTex": multiplies them too.
    Vec2 tiling{1};          ///< Multiplies the texture coordinates.
    float glow = 0;          ///< How much a lit surface shines by itself at any hour, 0 to 1.
    float fog = 1;           ///< The most that fog can hide it, 0 to 1.
    bool doubleSided = false;

    Colour tint;         ///< "_Tint": multiplies a sky's zenith and clouds.
    float rotation = 0;  ///< "_Rotation": degrees by which a sky's clouds and stars are turned.
};

}  // namespace kerbside
