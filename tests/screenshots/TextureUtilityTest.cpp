/*
 * Checks the arithmetic of photo processing on tiny or plain inputs: the fitted size, the logo's
 * corner, blending and scaling. Rows count from the bottom, so y = 0 is the lower edge.
 */
#include "engine/render/Screen.h"
#include "screenshots/capture/TextureUtility.h"
#include "support/GameTest.h"

namespace kerbside {
namespace {

using namespace TextureUtility;
using PhotoProcessing = GameTest;

TEST_F(PhotoProcessing, TheSizeIsFittedToTheScreen) {
    // 2340 x 1080 shrinks by 0.8 to 1872 x 864, and a portrait screen is fitted upright. The
    // expected sides are multiples of 8: 1366 comes down to 1360.
    const std::pair<glm::ivec2, Vec2> cases[] = {
        {{2340, 1080}, {1872, 864}},  {{2400, 1080}, {1920, 864}}, {{2160, 1080}, {1832, 912}},
        {{3200, 1800}, {1920, 1080}}, {{1080, 2400}, {864, 1920}}, {{1366, 768}, {1360, 768}},
    };
    for (const auto& [screen, fitted] : cases) {
        Screen::Resize(screen.x, screen.y);
        EXPECT_EQ(GetFitScreenshotSize({1920, 1080}), fitted);
    }
}

TEST_F(PhotoProcessing, TheLogoTouchesTheEdgesThatItIsAnchoredTo) {
    // The upper edge is at 1080 - 50 = 1030 and the right one at 1920 - 101 = 1819; the middle,
    // 909.5, is cut to 909.
    const std::pair<LogoAnchor, Vec2> cases[] = {
        {LogoAnchor::UpperLeft, {0, 1030}},
        {LogoAnchor::MiddleCenter, {909, 515}},
        {LogoAnchor::LowerRight, {1819, 0}},
    };
    for (const auto& [anchor, corner] : cases) {
        EXPECT_EQ(Vec2(GetIndex(anchor, {101, 50}, {1920, 1080}, 0, 0)), corner);
    }
}

TEST_F(PhotoProcessing, ALogoIsBlendedInAndClippedToThePicture) {
    // The fractions are dropped, which leaves 2 x 2 pixels.
    const auto picture = CreateColorTexture(colours::black, Vec2(2.9f, 2.2f));
    Bitmap logo(5, 4, {200, 0, 0, 255});
    // Columns 3 and 4 of the logo land on the picture's columns 0 and 1, so this clear pixel falls
    // on (1, 0).
    logo.At(4, 0).a = 0;

    const auto stamped =
        CombineTexture(picture, std::make_shared<Texture>(logo), LogoAnchor::LowerRight, 0.5f);

    const Pixel half{100, 0, 0, 255};
    const Pixel black{0, 0, 0, 255};
    EXPECT_TRUE(
        std::ranges::equal(stamped->Pixels().Pixels(), std::array{half, black, half, half}));
    EXPECT_EQ(picture->Pixels().At(0, 0), black);
}

TEST_F(PhotoProcessing, ScalingAveragesNeighboursWithoutShiftingThePicture) {
    Bitmap stripes(4, 2, {0, 0, 0, 255});
    stripes.At(0, 0).r = stripes.At(0, 1).r = 200;
    stripes.At(3, 1).g = 200;

    const auto scaled = ScaleTexture(Texture(stripes), 2, 1);

    // Two of the four pixels averaged here have red 200, which makes 100; below, one of four has
    // green 200, which makes 50.
    EXPECT_EQ(scaled->Pixels().At(0, 0), (Pixel{100, 0, 0, 255}));
    EXPECT_EQ(scaled->Pixels().At(1, 0), (Pixel{0, 50, 0, 255}));
}

}  // namespace
}  // namespace kerbside
