#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/image/ImageCodec.h"
#include "playtest/Language.h"
#include "playtest/Session.h"
#include "screenshots/capture/MobileScreenshotManager.h"

namespace kerbside {
namespace {

using playtest::Language;
using playtest::Line;
using playtest::Session;

/// The mean colour of the rows from `bottom` up to `top`, left out.
Vec3 MeanOfRows(const Bitmap& picture, int bottom, int top) {
    Vec3 sum(0);
    for (int y = bottom; y < top; ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Pixel pixel = picture.At(x, y);
            sum += Vec3(pixel.r, pixel.g, pixel.b);
        }
    }
    return sum / float(picture.Width() * (top - bottom));
}

/// How far, on average, the opaque pixels of the logo are from the picture's lower right corner.
float LogoDistance(const Bitmap& picture, const Bitmap& logo) {
    float distance = 0;
    int opaque = 0;
    for (int y = 0; y < logo.Height(); ++y) {
        for (int x = 0; x < logo.Width(); ++x) {
            const Pixel drawn = logo.At(x, y);
            if (drawn.a < 255) continue;
            const Pixel shot = picture.At(picture.Width() - logo.Width() + x, y);
            distance += std::abs(shot.r - drawn.r) + std::abs(shot.g - drawn.g) +
                        std::abs(shot.b - drawn.b);
            ++opaque;
        }
    }
    return distance / float(3 * std::max(opaque, 1));
}

// Taken by the HUD's button on a large screen, kept once and discarded once.
TEST(LevelPhoto, TheKeptFileIsUprightStampedAndFitted) {
    Session session;
    for (const char* line : {
             "pref IsInterstitialOpen 0",
             "pref UserData_nowlevel 2",
             "screen 3200 1800",
             "start ingameDay",
             "wait 3",
             "tap PhotoButton",
             "tap \"Keep\"",
             "wait 2",
             "tap PhotoButton",
             "tap \"Discard\"",
             "wait 1.5",
             "expect pref MobileScreenshotBrowerButton_ElementCount 1",
         }) {
        ASSERT_NO_THROW(Language::Get().Execute(session, Line(line))) << line;
    }

    const auto files = files::List(MobileScreenshotManager::GetScreenshotFolder());
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files.front().extension(), ".jpg");
    const Bitmap photo = DecodeImage(files::Read(files.front()).value()).value();
    ASSERT_EQ(Vec2(photo.Width(), photo.Height()), Vec2(1920, 1080));

    // Sky above and the car park below.
    const Vec3 top = MeanOfRows(photo, 972, 1080);
    const Vec3 bottom = MeanOfRows(photo, 0, 108);
    EXPECT_GT(top.b - top.r, 80);
    EXPECT_LT(bottom.b - bottom.r, 40);

    const Bitmap& logo = MobileScreenshotManager::Instance()->screenshotLogo->Pixels();
    EXPECT_LT(LogoDistance(photo, logo), 6);
}

}  // namespace
}  // namespace kerbside
