/*
 * Replaces the chosen texture's content with a red bitmap of the same width and height, if one is
 * set.
 */
#include "ui/utilities/ChnageTexture.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void ChnageTexture::Describe(TypeInfo<ChnageTexture>& type) {
    type.Field("texture", &ChnageTexture::texture).Method("setPix", &ChnageTexture::setPix);
}

void ChnageTexture::setPix() {
    if (texture)
        texture->Replace(Bitmap(texture->Width(), texture->Height(), ToPixel(colours::red)));
}

}  // namespace kerbside
