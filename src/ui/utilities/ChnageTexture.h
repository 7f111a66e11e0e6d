#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Fills a texture with red, for as long as it stays loaded, to show where it is used.
class ChnageTexture : public Component {
public:
    Asset<Texture> texture;

    static void Describe(TypeInfo<ChnageTexture>& type);

    void setPix();
};

}  // namespace kerbside
