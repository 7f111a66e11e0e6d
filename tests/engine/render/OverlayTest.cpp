/*
 * Draws rectangles through the overlay, captures the picture and checks its pixels and the number
 * of draw calls. Each drawing is handed to the display as a function that runs during the capture.
 * Rows count from the bottom, in pictures as on the overlay.
 */
#include "engine/image/ImageCodec.h"
#include "engine/render/Overlay.h"
#include "engine/render/PictureTest.h"
#include "engine/render/Sprite.h"

namespace kerbside {
namespace {

class OverlayTest : public PictureTest {
protected:
    static Bitmap Draw(std::function<void(Overlay&)> draw) {
        PerRun<Display>().drawInterface = std::move(draw);
        Bitmap picture = Capture();
        // Cleared because the function may refer to variables of the test that are gone once it
        // ends.
        PerRun<Display>().drawInterface = {};
        return picture;
    }

    Asset<Texture> BakedTexture(const std::string& name, Pixel bottom, Pixel top) {
        Bitmap picture(16, 16, top);
        // Pasted at the origin, the second colour fills the lower 8 of the 16 rows.
        picture.Paste(Bitmap(16, 8, bottom), 0, 0);
        WriteAsset("art/" + name + ".png", EncodePng(picture));
        return Resources::Load<Sprite>(name)->texture;
    }

    const Asset<Texture> live = std::make_shared<Texture>(Bitmap(8, 8, green));
};

TEST_F(OverlayTest, SpritesShareADrawCallAndStayUprightAndApart) {
    const auto first = BakedTexture("First", red, green);
    const auto second = BakedTexture("Second", blue, white);
    const Bitmap picture = Draw([&](Overlay& overlay) {
        overlay.AddRect({first}, {{0, 0}, {40, 100}}, {});
        overlay.AddRect({second}, {{40, 0}, {80, 100}}, {});
        overlay.AddRect({}, {{80, 0}, {100, 100}}, colours::red.WithAlpha(0.5f));
    });

    EXPECT_EQ(picture.At(39, 0), red);
    EXPECT_EQ(picture.At(39, 99), green);
    EXPECT_EQ(picture.At(40, 0), blue);
    // Half transparent red over black: 255 × 0.5 is about 128.
    EXPECT_NEAR(picture.At(90, 50).r, 128, 1);
    // Two pictures from separate files and a plain colour still go in one call.
    EXPECT_EQ(Cost().drawCalls, 1);
}

TEST_F(OverlayTest, SpritesThatNoLongerFitTheAtlasAreStillDrawn) {
    const std::string file = EncodePng(Bitmap(400, 400, red));
    std::vector<Asset<Texture>> sprites;
    sprites.reserve(30);
    for (int i = 0; i < 30; ++i)
        sprites.push_back(std::make_shared<Texture>(file, PixelSize{400, 400}));

    const Bitmap picture = Draw([&](Overlay& overlay) {
        // Each sprite gets a column one unit wide, so one left undrawn shows as a gap. Together
        // they hold 4.8 million pixels.
        for (int i = 0; i < 30; ++i) overlay.AddRect({sprites[i]}, {{i, 0}, {i + 1, 100}}, {});
    });
    for (int x = 0; x < 30; ++x) EXPECT_EQ(picture.At(x, 50), red) << x;
    EXPECT_GT(Cost().drawCalls, 1);
}

TEST_F(OverlayTest, PicturesReadiedTogetherLookAsThoseReadiedOneByOne) {
    // Speckled and partly transparent, so that any difference in how the sizes are reduced shows.
    const auto speckled = [](int width, int height) {
        Bitmap picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                picture.At(x, y) = {
                    static_cast<std::uint8_t>(x * 37 + y * 11), static_cast<std::uint8_t>(x * y),
                    static_cast<std::uint8_t>(y * 53), static_cast<std::uint8_t>(128 + x * 7)};
            }
        }
        return EncodePng(picture);
    };
    // One for the atlas and one too large for it, both shown smaller than they are.
    const std::string small = speckled(90, 70), large = speckled(500, 300);
    const auto texture = [](const std::string& file) {
        return std::make_shared<Texture>(file, *MeasureImage(file));
    };
    const auto draw = [](const Asset<Texture>& first, const Asset<Texture>& second) {
        // Captures by value, so the textures passed in live as long as the drawing does.
        return [=](Overlay& overlay) {
            if (first) overlay.AddRect({first}, {{0, 0}, {23, 17}}, {});
            if (second) overlay.AddRect({second}, {{30, 0}, {100, 41}}, {});
        };
    };

    const Bitmap together = Draw(draw(texture(small), texture(large)));
    // A new texture, so nothing readied for the first picture is reused. It is drawn by itself
    // first, and the large one joins only in the next capture.
    const auto alone = texture(small);
    Draw(draw(alone, nullptr));
    EXPECT_TRUE(std::ranges::equal(Draw(draw(alone, texture(large))).Pixels(), together.Pixels()));
}

TEST_F(OverlayTest, MergingNeverChangesWhatLiesOnTop) {
    const Bitmap picture = Draw([&](Overlay& overlay) {
        // Strips side by side don't overlap, so like rectangles may be merged across them, but
        // within a strip the three must keep their order. Unmerged, they would take 12 calls.
        for (const float x : {0, 25, 50, 75}) {
            overlay.AddRect({}, {{x, 0}, {x + 25, 100}}, colours::red);
            overlay.AddRect({live}, {{x, 0}, {x + 25, 60}}, {});
            overlay.AddRect({}, {{x, 0}, {x + 25, 30}}, colours::white);
        }
    });

    EXPECT_EQ(picture.At(60, 80), red);
    EXPECT_EQ(picture.At(60, 45), green);
    EXPECT_EQ(picture.At(60, 15), white);
    EXPECT_LT(Cost().drawCalls, 12);
}

TEST_F(OverlayTest, AChangedTextureShowsWithinItsClip) {
    const auto draw = [&](Overlay& overlay) {
        overlay.AddRect({.texture = live, .clip = Rect{{0, 0}, {50, 100}}}, {{0, 0}, {100, 100}},
                        {});
    };
    // Draws once before the change, so that a copy kept from this first use would show as green
    // below.
    EXPECT_EQ(Draw(draw).At(49, 90), green);

    // Rows 4 to 7 of 8 are the upper half, so blue starts at a height of 50.
    live->Paste(Bitmap(8, 4, blue), 0, 4);
    const Bitmap picture = Draw(draw);
    EXPECT_EQ(picture.At(49, 90), blue);
    EXPECT_EQ(picture.At(49, 10), green);
    // The clip cuts the picture at 50 and does not squeeze it.
    EXPECT_EQ(picture.At(50, 90), black);
}

}  // namespace
}  // namespace kerbside
