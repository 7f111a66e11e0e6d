#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class RawImage;
class RectTransform;
class VideoPlayer;

/// Keeps a video or a picture fitted to an area.
class PromotVideoAspectAdjust : public Component {
public:
    enum class AspectAdjustType {
        NoScaling,  ///< It takes the area's shape.
        FitVertically,
        FitHorizontally,
        FitInside,
        FitOutside,
        FitBetweenInsideAndOutSide,
    };

    AspectAdjustType adjustType = AspectAdjustType::NoScaling;
    Ref<RectTransform> limitAreaRect;  ///< Its own rectangle by default.
    // The first of these that is set gives the shape, and the first of the images is resized.
    Ref<VideoPlayer> videoPlayer;
    Ref<RawImage> videoImage;
    Ref<Image> spriteImage;
    Vec2 videoSourceSize{100};  ///< The last that was seen.

    static void Describe(TypeInfo<PromotVideoAspectAdjust>& type);

    Ref<RectTransform> adjustTargetRect() const;
    Asset<Texture> sourceTexture() const;
    void FreshImageSize();

    void OnLateFrame() override { FreshImageSize(); }

private:
    /// The factors that the rule makes of those that would fill the area.
    Vec2 Factors(Vec2 sizeScale) const;

    Ref<RectTransform> _adjustTargetRect;  ///< Resized when there is no image.
};

}  // namespace kerbside
