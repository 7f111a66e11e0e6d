/*
 * Asks two fonts made from the same bytes for the same letters, one of which has begun picturing
 * ASCII ahead, and expects identical glyphs from both.
 */
#include "engine/base/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Typeface.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

using FontTest = EngineTest;

TEST_F(FontTest, LettersPicturedAheadAreThosePicturedOnFirstUse) {
    const std::string bytes =
        Resources::Read(std::string("fonts/") + typefaceName + ".ttf").value();
    Font ahead(bytes), onFirstUse(bytes);
    ahead.PictureAsciiAhead();
    // A letter beyond ASCII may be asked for while the rest are still being made.
    for (const char32_t code : {U'é', U'A', U'g', U' ', U'~', U'\u4E00', U'é'}) {
        const Font::Glyph& made = ahead.Picture(code);
        const Font::Glyph& expected = onFirstUse.Picture(code);
        EXPECT_EQ(made.uv.min, expected.uv.min) << static_cast<int>(code);
        EXPECT_EQ(made.uv.max, expected.uv.max) << static_cast<int>(code);
        EXPECT_EQ(made.area.min, expected.area.min) << static_cast<int>(code);
        EXPECT_EQ(made.area.max, expected.area.max) << static_cast<int>(code);
        // Both must have a texture or both none. This has to stop the test on a mismatch, since
        // the comparison below follows both pointers.
        ASSERT_EQ(made.texture == nullptr, expected.texture == nullptr) << static_cast<int>(code);
        if (made.texture) {
            // Each font makes its own glyphs, so the textures are compared by their pixels and not
            // by address. The second é checks that asking again gives the same result.
            EXPECT_TRUE(std::ranges::equal(made.texture->Pixels().Pixels(),
                                           expected.texture->Pixels().Pixels()))
                << static_cast<int>(code);
        }
    }
}

}  // namespace
}  // namespace kerbside
