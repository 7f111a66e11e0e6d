/*
 * Fits, scales and stamps pictures on the processor, pixel by pixel. A capture passes through
 * `CreateTexture`, then `ScaleTexture` at a size from `GetFitScreenshotSize`, and last
 * `CombineTexture`, which places the logo with `GetIndex`. The inputs are left unchanged, as
 * altered pixels go into a new texture.
 */
#include "screenshots/capture/TextureUtility.h"

#include "engine/base/Log.h"
#include "engine/render/Screen.h"

namespace kerbside::TextureUtility {
namespace {

constexpr int scaleSteps = 20;
constexpr int sideMultiple = 8;

}  // namespace

// Shrinks the screen's size in twentieths until its longer side is within the longer wanted side,
// keeping its shape but for rounding. A 2400 by 1080 screen with 1920 wanted gives 1920 * 20 /
// 2400 = 16 steps, so 1920 by 864. The picture is not enlarged: a larger wish gives all 20 steps.
Vec2 GetFitScreenshotSize(Vec2 initSize) {
    const glm::ivec2 screen(Screen::Width(), Screen::Height());
    const double wanted = std::max({initSize.x, initSize.y, 0.0f});
    const int longest = std::max(screen.x, screen.y);
    // Whole steps, because 0.05 is no exact float: three fifths would come out as eleven of them.
    const int steps =
        wanted < longest ? static_cast<int>(wanted * scaleSteps / longest) : scaleSteps;
    // Multiplying before dividing keeps the integer fraction. The last division rounds each side
    // down to a multiple of 8, so 1366 by 768 at full size becomes 1360 by 768.
    const glm::ivec2 fitted = screen * steps / scaleSteps / sideMultiple * sideMultiple;
    Log::Info("Screen Size ({}, {}), Target Size ({}, {})", screen.x, screen.y, fitted.x, fitted.y);
    return fitted;
}

Asset<Texture> CombineTexture(const Asset<Texture>& source, const Asset<Texture>& logoTexture,
                              LogoAnchor logoAnchor, float logoAlpha) {
    // Without a logo the caller gets the source itself and no copy.
    if (!logoTexture) return source;

    Bitmap picture = source->Pixels();
    const Bitmap& logo = logoTexture->Pixels();
    for (int y = 0; y < logo.Height(); ++y) {
        for (int x = 0; x < logo.Width(); ++x) {
            const glm::ivec2 at = GetIndex(logoAnchor, logoTexture->Size(), source->Size(), x, y);
            // A logo larger than the picture gets negative or too large positions; those pixels
            // are cut off, which keeps the index below within the picture.
            if (at.x < 0 || at.y < 0 || at.x >= picture.Width() || at.y >= picture.Height()) {
                continue;
            }
            Pixel& pixel = picture.Pixels()[LengthIndex(picture.Width(), at.x, at.y)];
            pixel =
                ToPixel(CaculateCombineColor(ToColour(pixel), ToColour(logo.At(x, y)), logoAlpha));
        }
    }
    return std::make_shared<Texture>(std::move(picture));
}

glm::ivec2 GetIndex(LogoAnchor anchor, PixelSize small, PixelSize big, int smallX, int smallY) {
    const int cell = static_cast<int>(std::min(anchor, LogoAnchor::LowerRight));
    // The anchor is a cell of a 3 by 3 grid, turned into halves of the spare room. Cell 4 gives
    // (1, 1), the middle; cell 8 gives (2, 0), so with 1720 by 764 to spare the logo starts at
    // (1720, 0). The first row of cells has the largest y.
    const glm::ivec2 halves(cell % 3, 2 - cell / 3);
    const glm::ivec2 spare(big.width - small.width, big.height - small.height);
    return glm::ivec2(smallX, smallY) + spare * halves / 2;
}

Asset<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight) {
    // An equal size still gives a separate copy, so the result does not share its texture with the
    // source.
    if (source.Size() == PixelSize{targetWidth, targetHeight}) return InstanceTexture(source);

    const Bitmap& original = source.Pixels();
    Bitmap scaled(targetWidth, targetHeight);
    for (int y = 0; y < targetHeight; ++y) {
        for (int x = 0; x < targetWidth; ++x) {
            // Samples at pixel centres: for a width of 4, x = 0 reads at 0.125 and x = 3 at 0.875,
            // which keeps the picture from shifting towards a corner.
            const Vec2 centre = (Vec2(x, y) + 0.5f) / Vec2(targetWidth, targetHeight);
            scaled.At(x, y) = ToPixel(original.Sample(centre.x, centre.y));
        }
    }
    return std::make_shared<Texture>(std::move(scaled));
}

Asset<Texture> ScaleTexture(const Texture& source, Vec2 targetSize) {
    return ScaleTexture(source, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y));
}

Asset<Texture> CreateTexture(Bitmap picture) {
    // Alpha left over from drawing would otherwise show as transparency in a stored PNG. It also
    // means `CreateColorTexture` ignores the alpha of its colour.
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    return std::make_shared<Texture>(std::move(picture));
}

Asset<Texture> CreateColorTexture(Colour targetColor, int width, int height) {
    return CreateTexture(Bitmap(width, height, ToPixel(targetColor)));
}

Asset<Texture> CreateColorTexture(Colour targetColor, Vec2 size) {
    return CreateColorTexture(targetColor, static_cast<int>(size.x), static_cast<int>(size.y));
}

Asset<Texture> InstanceTexture(const Texture& source) {
    return std::make_shared<Texture>(source.Pixels());
}

int LengthIndex(int width, int x, int y) {
    return x + width * y;
}

Colour CaculateCombineColor(Colour sourceColor, Colour additionColor, float additionStrength) {
    // The logo's own alpha and the overall strength multiply, so 0.5 at strength 0.5 covers a
    // quarter. The source's alpha is kept, and an opaque picture stays opaque.
    const float weight = additionColor.a * additionStrength;
    return {CaculateCombineRGB(sourceColor.r, additionColor.r, weight),
            CaculateCombineRGB(sourceColor.g, additionColor.g, weight),
            CaculateCombineRGB(sourceColor.b, additionColor.b, weight), sourceColor.a};
}

float CaculateCombineAlpha(float alpha1, float alpha2) {
    return alpha1 + alpha2 - alpha1 * alpha2;
}

float CaculateCombineRGB(float rgb1, float rgb2, float alpha2) {
    // A weight of 0 keeps the first value and 1 takes the second; 0.2 and 1.0 at 0.5 give 0.6.
    return rgb2 * alpha2 + (1 - alpha2) * rgb1;
}

}  // namespace kerbside::TextureUtility
