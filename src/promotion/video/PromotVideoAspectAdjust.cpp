/*
 * Resizes an image, or another rectangle, each late frame so that its source fits an area by the
 * chosen rule. The size of the source is read first, then the scale that would fill the area on
 * each axis is reduced to the factors of the rule, and these are applied to the source size.
 */
#include "promotion/video/PromotVideoAspectAdjust.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"

namespace kerbside {

void PromotVideoAspectAdjust::Describe(TypeInfo<PromotVideoAspectAdjust>& type) {
    using Self = PromotVideoAspectAdjust;
    type.Field("adjustType", &Self::adjustType)
        .Field("limitAreaRect", &Self::limitAreaRect)
        .Field("videoPlayer", &Self::videoPlayer)
        .Field("videoImage", &Self::videoImage)
        .Field("spriteImage", &Self::spriteImage)
        .Field("videoSourceSize", &Self::videoSourceSize)
        .Field("adjustTargetRect", &Self::_adjustTargetRect)
        .Method("FreshImageSize", &Self::FreshImageSize);
}

Ref<RectTransform> PromotVideoAspectAdjust::adjustTargetRect() const {
    if (videoImage) return RectOf(*videoImage);
    if (spriteImage) return RectOf(*spriteImage);
    return _adjustTargetRect;
}

Asset<Texture> PromotVideoAspectAdjust::sourceTexture() const {
    // A player that is set decides alone: while it has no texture, the images are not asked.
    if (videoPlayer) return videoPlayer->GetTexture();
    if (videoImage) return videoImage->texture;
    return spriteImage && spriteImage->sprite ? spriteImage->sprite->texture : nullptr;
}

void PromotVideoAspectAdjust::FreshImageSize() {
    // Without a texture the last known size stays in use, so the shape holds while a video loads.
    if (const Asset<Texture> source = sourceTexture())
        videoSourceSize = Vec2(source->Width(), source->Height());
    const Vec2 limitAreaSize = (limitAreaRect ? *limitAreaRect : RectOf(*this)).Size();
    // The lower limit of 1 keeps an empty source size from dividing by zero.
    const Vec2 sizeScale = limitAreaSize / glm::max(videoSourceSize, 1.0f);
    // A source of 200 by 100 in an area of 100 by 100 has scales 0.5 and 1: FitInside gives 100 by
    // 50, FitOutside 200 by 100. Fractions are rounded up.
    const Vec2 targetSize = glm::ceil(Factors(sizeScale) * videoSourceSize);
    if (const Ref<RectTransform> target = adjustTargetRect()) target->SetSize(targetSize);
}

Vec2 PromotVideoAspectAdjust::Factors(Vec2 sizeScale) const {
    using enum AspectAdjustType;
    switch (adjustType) {
        case NoScaling: return sizeScale;
        case FitVertically: return Vec2(sizeScale.y);
        case FitHorizontally: return Vec2(sizeScale.x);
        case FitInside: return Vec2(std::min(sizeScale.x, sizeScale.y));
        case FitOutside: return Vec2(std::max(sizeScale.x, sizeScale.y));
        // FitBetweenInsideAndOutSide lands here and takes the mean: scales 0.5 and 1 give 0.75.
        default: return Vec2((sizeScale.x + sizeScale.y) / 2);
    }
}

}  // namespace kerbside
