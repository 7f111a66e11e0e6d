/*
 * Draws the whole texture as one patch over its rectangle, or with preserveAspect over the largest
 * part in the middle that has the texture's shape.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Painter.h"

namespace kerbside {

void RawImage::Describe(TypeInfo<RawImage>& type) {
    type.Base<Graphic>()
        .Field("texture", &RawImage::texture)
        .Field("preserveAspect", &RawImage::preserveAspect);
}

void RawImage::Paint(Painter& painter) {
    Painter::Patch patch{.area = painter.Area(), .colour = colour};
    if (texture && preserveAspect) {
        patch.area = FitInside(patch.area, Vec2(texture->Width(), texture->Height()));
    }
    painter.Draw(texture, {&patch, 1});
}

}  // namespace kerbside
