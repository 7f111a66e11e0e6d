#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace kerbside {

/// A sprite, or without one a plain rectangle. A sprite with a border is sliced, so that its
/// corners keep their size.
class Image : public Graphic {
public:
    /// The way in which the picture grows with `fillAmount`.
    enum class Fill { None, Right, Left, Up, Down, Clockwise, Anticlockwise };

    Asset<Sprite> sprite;
    Asset<Sprite> overrideSprite;  ///< Shown in place of `sprite` while it is set.
    bool preserveAspect = false;
    float borderScale = 1;
    Fill fill = Fill::None;
    float fillAmount = 1;
    float fillStart = 0;    ///< Of a radial fill, in degrees clockwise from the top.
    float fillSweep = 360;  ///< Degrees that a radial fill covers when it is full.

    static void Describe(TypeInfo<Image>& type);

    const Asset<Sprite>& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

    /// Gives the rectangle the size of the sprite shown, if there is one.
    void SetNativeSize();

    void Paint(Painter& painter) override;

private:
    /// What a straight fill leaves of the area.
    Rect FilledPart(const Rect& area) const;
    void PaintSector(Painter& painter, const Rect& area, const Asset<Texture>& texture) const;
};

}  // namespace kerbside
