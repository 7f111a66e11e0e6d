#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace kerbside {

/// A texture as it is: a video, a photograph, a camera's view. Without one it is a plain rectangle.
class RawImage : public Graphic {
public:
    Asset<Texture> texture;
    bool preserveAspect = false;

    static void Describe(TypeInfo<RawImage>& type);

    void Paint(Painter& painter) override;
};

}  // namespace kerbside
