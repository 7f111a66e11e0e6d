#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace kerbside {

// clang-format off
enum class LogoAnchor {
    UpperLeft,  UpperCenter,  UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft,  LowerCenter,  LowerRight,
};
// clang-format on

/// What is done to a screenshot between the screen and its file. Inputs are never changed, and a
/// size given as a vector is truncated to whole pixels.
namespace TextureUtility {

/// The screen's size, reduced in steps of a twentieth until its longer side is within that of
/// `initSize`, and with each side rounded down to a multiple of 8.
Vec2 GetFitScreenshotSize(Vec2 initSize);

/// Stamps the logo in, leaving out what does not fit. Without a logo it returns `source` itself.
Asset<Texture> CombineTexture(const Asset<Texture>& source, const Asset<Texture>& logoTexture,
                              LogoAnchor logoAnchor, float logoAlpha);
/// Where a pixel of the small picture lands in the big one, which may be outside it.
glm::ivec2 GetIndex(LogoAnchor anchor, PixelSize small, PixelSize big, int smallX, int smallY);

Asset<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight);
Asset<Texture> ScaleTexture(const Texture& source, Vec2 targetSize);

/// Makes the picture opaque.
Asset<Texture> CreateTexture(Bitmap picture);
Asset<Texture> CreateColorTexture(Colour targetColor, int width, int height);
Asset<Texture> CreateColorTexture(Colour targetColor, Vec2 size);
Asset<Texture> InstanceTexture(const Texture& source);

/// A pixel's place in `Bitmap::Pixels`.
int LengthIndex(int width, int x, int y);

/// Keeps the source's alpha.
Colour CaculateCombineColor(Colour sourceColor, Colour additionColor, float additionStrength);
float CaculateCombineAlpha(float alpha1, float alpha2);
/// One channel of the second colour laid over the first.
float CaculateCombineRGB(float rgb1, float rgb2, float alpha2);

}  // namespace TextureUtility
}  // namespace kerbside
