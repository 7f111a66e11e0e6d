/*
 * Draws small screens, captures the display as a bitmap and checks single pixels or counts them
 * along a row.
 */
#include "CanvasTest.h"
#include "engine/base/PerRun.h"
#include "engine/render/Display.h"

namespace kerbside {
namespace {

using Drawing = CanvasTest;

TEST_F(Drawing, FillsMasksGroupsAndSortOrderShapeThePicture) {
    Show(R"(
  - name: Front
    rect: {}
    components: {Canvas: {sortOrder: 1}}
    children: [{rect: {anchor: top-right}, components: {Image: {colour: "#0000FF"}}}]
  - {rect: {anchor: stretch}, components: {Image: {colour: "#000000"}}}
  - {rect: {anchor: bottom-left}, components: {Image: {fill: Up, fillAmount: 0.5}}}
  - {rect: {}, components: {Image: {fill: Anticlockwise, fillAmount: 0.3}}}
  - rect: {anchor: top-left}
    components: {Mask: {}, CanvasGroup: {alpha: 0.5}}
    children: [{rect: {size: 400}, components: {Image: {}}}])");
    const Bitmap picture = PerRun<Display>().Capture();
    // Each sample sits just inside or outside an edge. The half-filled square turns from white to
    // black at y 50. The 0.3 turn runs 108 degrees anticlockwise from the top, so it ends 18
    // degrees below the left: (595, 350) is in, (595, 335) is out. The mask cuts its 400-wide
    // child at x 100, and alpha 0.5 over black gives 128.
    const struct {
        int x, y, blue;
    } samples[] = {{1230, 670, 255}, {50, 45, 255},   {50, 55, 0},
                   {595, 405, 255},  {595, 350, 255}, {595, 335, 0},
                   {650, 400, 0},    {95, 670, 128},  {105, 670, 0}};
    for (const auto [x, y, blue] : samples)
        EXPECT_NEAR(picture.At(x, y).b, blue, 2) << x << ", " << y;
}

TEST_F(Drawing, LettersKeepSharpEdgesWhenTheyAreHuge) {
    Show(R"(
  - {rect: {anchor: stretch}, components: {Image: {colour: "#000000"}}}
  - {rect: {size: 0}, components: {Text: {text: I, size: 500, outline: 20, outlineColour: "#FF0000"}}})");
    const Bitmap picture = PerRun<Display>().Capture();
    int white = 0, red = 0, blended = 0;
    for (int x = 0; x < picture.Width(); ++x) {
        // This row crosses the stem of the I, with 20 pixels of red outline on either side, hence
        // about 40 red.
        const Pixel pixel = picture.At(x, 360);
        white += pixel.g > 250;
        red += pixel.r > 250 && pixel.g < 5;
        blended += pixel.r >= 5;
    }
    EXPECT_GT(white, 60);
    EXPECT_NEAR(red, 40, 4);
    // `blended` counts every pixel that isn't black, so the remainder is the soft ones: at most
    // two for each of the four edges.
    EXPECT_LE(blended - white - red, 8);
}

}  // namespace
}  // namespace kerbside
