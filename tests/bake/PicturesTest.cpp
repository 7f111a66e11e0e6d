/*
 * Splits small SVG sheets into one picture per symbol, rasterises them and decodes the result to
 * check size and pixels. Broken symbols go the same way and must end in an error that says what is
 * wrong.
 */
#include <gmock/gmock.h>

#include "bake/pictures/Rasteriser.h"
#include "engine/image/ImageCodec.h"

namespace kerbside::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Sheet(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" data-density="2">)" + body + "</svg>";
}

TEST(Pictures, EachSymbolIsDrawnAloneAtItsOwnDensity) {
    // The symbol inside the XML comment must not count. The shared path sits outside both symbols,
    // so each picture has to bring it along.
    const auto pictures = SplitSheet("Signs", Sheet(R"(
        <!-- <symbol id="Retired"> -->
        <defs><path id="left" d="M0 0h4v4H0z"/></defs>
        <symbol id="Stop" viewBox="0 0 8 4"><use href="#left" fill="#f00"/></symbol>
        <symbol id="Go" viewBox="0 0 4 4" data-density="5"><use href="#left" fill="#0f0"/></symbol>)"));
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[1].name, "Signs/Go");

    const Bitmap stop = *DecodeImage(Rasterise(pictures[0]));
    // 8 units at the sheet's density of 2 make 16 pixels. The 4-unit square fills columns 0 to 7,
    // so column 8 is the first clear one.
    EXPECT_EQ(stop.Width(), 16);
    EXPECT_EQ(stop.At(7, 4), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(stop.At(8, 4).a, 0);
    // The symbol's own density beats the sheet's: 4 units times 5.
    EXPECT_EQ(DecodeImage(Rasterise(pictures[1]))->Height(), 20);
}

TEST(Pictures, MistakesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<symbol id="A"/>)", "Signs/A has no viewBox"},
        {R"(<symbol id="A" viewBox="0 0 8"/>)", "viewBox needs 4"},
        {R"(<symbol id="A" viewBox="0 0 8 8" data-border="4 0 4 0"/>)", "nothing to stretch"},
        {R"(<symbol id="A" viewBox="0 0 8 8"><g></symbol>)", "Signs/A: XML"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Rasterise(SplitSheet("Signs", Sheet(mistake.first))[0]); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(mistake.second)));
    }
}

}  // namespace
}  // namespace kerbside::bake
