/*
 * Builds screens from YAML, changes the window, the components or the text, and checks the
 * resulting rectangles in screen pixels, with y counted upwards from the bottom. Changes to the
 * window or to a layout group are followed by a frame before the result is read. Unless a test
 * resizes it, the window is 1280 by 720 and the canvas scale 1.
 */
#include "CanvasTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"

namespace kerbside {
namespace {

using Layout = CanvasTest;

// Compares a rectangle by its lower left and upper right corners; the two distances together must
// stay under 0.05 pixels. The listener prints the actual edges when a check fails.
MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << arg.min.x << ", " << arg.min.y << ", " << arg.max.x << ", " << arg.max.y;
    return Distance(arg.min, Vec2(left, bottom)) + Distance(arg.max, Vec2(right, top)) < 0.05f;
}

TEST_F(Layout, AnchorsAndMarginsHoldAtEveryShapeOfWindow) {
    Show(R"(
  - {name: Corner, rect: {anchor: top-right, margin: 20, position: [-10, 0], size: [100, 50]}}
  - name: Bar
    rect: {anchor: bottom-stretch, margin: [10, 0, 30, 5], size: [0, 80]}
    children: [{name: Inner, rect: {anchor: stretch, margin: [4, 2]}}])");
    // Right edge: 1280 - 20 margin - 10 position = 1250; top: 720 - 20 = 700. Four margins are
    // read as left, top, right, bottom, two as horizontal and vertical, so Inner starts at x 10 +
    // 4 and y 5 + 2.
    EXPECT_THAT(Get("Corner")->ScreenRect(), Spans(1150, 650, 1250, 700));
    EXPECT_THAT(Get("Bar/Inner")->ScreenRect(), Spans(14, 7, 1246, 83));

    application->Handle(ResizeEvent{3360, 1440});
    RunFrames();
    // The smaller ratio sets the scale: 3360 / 1280 is 2.625 but 1440 / 720 is 2. Corner's right
    // edge is then 3360 - 2 * 30 = 3300.
    EXPECT_THAT(Get("Corner")->ScreenRect(), Spans(3100, 1300, 3300, 1400));
    EXPECT_THAT(Get("Bar/Inner")->ScreenRect(), Spans(28, 14, 3292, 166));

    application->Handle(ResizeEvent{640, 480});
    RunFrames();
    // Here the width decides, with 640 / 1280 = 0.5, so the right edge is 640 - 15 = 625.
    EXPECT_THAT(Get("Corner")->ScreenRect(), Spans(575, 445, 625, 470));
}

TEST_F(Layout, ACanvasFollowsItsScalerBeingSwitchedOffRemovedAndAdded) {
    Show(" []");
    application->Handle(ResizeEvent{2560, 1440});
    RunFrames();
    const Ref<Canvas> fitted = canvas->GetComponent<Canvas>();
    // Runs a frame before looking, so that the canvas can take up the change. The canvas's own
    // size must follow too: it is the window divided by the factor.
    const auto expectScale = [&](float factor) {
        RunFrames();
        EXPECT_EQ(fitted->ScaleFactor(), factor);
        EXPECT_EQ(RectOf(*fitted).Size(), Vec2(2560, 1440) / factor);
    };
    expectScale(2);

    Ref<CanvasScaler> scaler = canvas->GetComponent<CanvasScaler>();
    scaler->SetEnabled(false);
    expectScale(1);
    scaler->SetEnabled(true);
    expectScale(2);

    DestroyNow(scaler);
    expectScale(1);
    scaler = canvas->AddComponent<CanvasScaler>();
    // Replaces the new scaler's reference, so the factor becomes 2560 / 640 = 4.
    scaler->referenceResolution = {640, 360};
    expectScale(4);
}

// Offsets are distances from the anchors: the top lies 20 below and the bottom 20 + 80 = 100
// below. Moving the anchors keeps the offsets and not the place on screen, so the right edge
// becomes 640 - 30 = 610 and the bottom 360 - 100 = 260. A copy made by `Instantiate()` shows the
// same offsets.
TEST_F(Layout, CodeSeesAMarginAsPositionAndSizeWhichNewAnchorsKeep) {
    Show("\n  - {name: Bar, rect: {anchor: top-stretch, margin: [10, 20, 30, 0], size: [0, 80]}}");
    const Ref<RectTransform> bar = Instantiate(Get("Bar"), {.parent = canvas->GetTransform()});
    EXPECT_EQ(bar->OffsetMin(), Vec2(10, -100));
    EXPECT_EQ(bar->OffsetMax(), Vec2(-30, -20));

    bar->SetAnchors({0, 0.5f}, {0.5f, 0.5f});
    EXPECT_THAT(bar->ScreenRect(), Spans(10, 260, 610, 340));
}

TEST_F(Layout, GroupsPlaceTheirActiveChildrenAndFitAroundThem) {
    Show(R"(
  - name: Column
    rect: {anchor: top-left, size: [300, 0]}
    components: {ColumnLayout: {padding: 10, spacing: 5, align: top-left, fitHeight: true}}
    children:
      - {name: Wisher, rect: {size: 20}, components: {LayoutElement: {minHeight: 40}}}
      - {name: Absent, rect: {}, active: false}
      - {name: Free, rect: {}, components: {LayoutElement: {ignore: true}}}
      - name: Grid
        rect: {size: [110, 0]}
        components: {GridLayout: {cellSize: 50, spacing: 10, fitHeight: true}}
        children: [{rect: {}}, {rect: {}}, {name: Third, rect: {}}])");
    // The minimum height of 40 wins over the size of 20, below a padding of 10: 710 down to 670.
    EXPECT_THAT(Get("Column/Wisher")->ScreenRect(), Spans(10, 670, 30, 710));
    // The grid starts 5 below, at 665. Its width of 110 fits two cells of 50 with a gap of 10, so
    // the third opens a second row at 665 - 50 - 10 = 605.
    EXPECT_THAT(Get("Column/Grid/Third")->ScreenRect(), Spans(10, 555, 60, 605));
    // The column ends 10 below the grid's 555. The inactive child and the ignored one take up
    // neither room nor spacing.
    EXPECT_THAT(Get("Column")->ScreenRect(), Spans(0, 545, 300, 720));
}

TEST_F(Layout, GroupsPutBackAChildMovedByHandAndFollowNewWishesAndSpacing) {
    Show(R"(
  - name: Column
    rect: {anchor: top-left, size: [300, 200]}
    components: {ColumnLayout: {spacing: 5, align: top-left}}
    children:
      - {name: First, rect: {size: 20}, components: {LayoutElement: {minHeight: 40}}}
      - {name: Second, rect: {size: 20}})");
    const Ref<RectTransform> second = Get("Column/Second");
    EXPECT_THAT(second->ScreenRect(), Spans(0, 655, 20, 675));

    second->SetAnchoredPosition({100, 100});
    RunFrames();
    // The group decides the position, so the one set by hand lasts no longer than the next layout:
    // 720 - 40 - 5 = 675 is the top again.
    EXPECT_THAT(second->ScreenRect(), Spans(0, 655, 20, 675));

    Get("Column/First")->GetComponent<LayoutElement>()->minHeight = 60;
    RunFrames();
    EXPECT_THAT(second->ScreenRect(), Spans(0, 635, 20, 655));

    Get("Column")->GetComponent<ColumnLayout>()->spacing = 10;
    RunFrames();
    EXPECT_THAT(second->ScreenRect(), Spans(0, 630, 20, 650));
}

TEST_F(Layout, TextWrapsAtBlanksAndShrinksRatherThanOverflowOrSplitAWord) {
    Show("\n  - {name: Label, rect: {size: [200, 100]}, components: {Text: {size: 40}}}");
    const Ref<Text> label = Get<Text>("Label");
    label->text = "Mind the kerb";
    EXPECT_EQ(label->ShownSize(), 40);
    // A single line is as tall as its letters, as the next text shows, so 88 is 40 for the first
    // line and 48 for the second.
    EXPECT_FLOAT_EQ(label->Extent().y, 88);

    label->text = "Überraschungsfahrt";
    EXPECT_LT(label->ShownSize(), 25);
    EXPECT_EQ(label->Extent().y, label->ShownSize());
    // One word has no blank to wrap at, so the size drops until it just fits the width of 200.
    EXPECT_NEAR(label->Extent().x, 196, 4.5);

    // Too long for one line even at the smallest size, so here the word does get split. The text
    // ends in the first two bytes of a three-byte character, which must not upset the measuring.
    label->text = std::string(2000, 'W') + "\xE2\x82";
    EXPECT_EQ(label->ShownSize(), label->minSize);
    EXPECT_LT(label->Extent().x, 201);
}

TEST_F(Layout, MarkupIsReadOnlyWhenAskedForAndWellFormed) {
    Show("\n  - {name: Label, rect: {size: 0}, components: {Text: {}}}");
    const Ref<Text> label = Get<Text>("Label");
    label->text = "<color=#FF0000FF>a</color></color><color=?>";
    EXPECT_EQ(label->ShownText(), label->text);
    const float literalWidth = label->Extent().x;

    label->markup = true;
    // Only the matched pair is taken as markup; the stray closing tag and the tag without a proper
    // colour remain as text.
    EXPECT_EQ(label->ShownText(), "a</color><color=?>");
    EXPECT_LT(label->Extent().x, literalWidth / 2);
}

}  // namespace
}  // namespace kerbside
