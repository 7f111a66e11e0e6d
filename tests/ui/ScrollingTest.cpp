/*
 * Checks the sums behind scrolling lists and a scrolling text log. The static helpers are tried
 * with plain numbers first, then with a real view whose content they resize, and last the log is
 * checked for line breaks and height.
 */
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/GameTest.h"
#include "ui/scrolling/ScrollRectAdjust.h"
#include "ui/scrolling/ScrollableText.h"

namespace kerbside {
namespace {

using Adjust = ScrollRectAdjust;
using Scrolling = GameTest;

TEST(ScrollSums, RangesCountsAndPositions) {
    // A view of 100 over content of 300 leaves 200 to scroll, and the last three values decide to
    // which side. Content of 60 cannot scroll: both ends become 20, half of the 40 to spare, which
    // centres it.
    EXPECT_EQ(Adjust::GetPositionRange({100, 300, 1, 1, 1}).range, Vec2(0, 200));
    EXPECT_EQ(Adjust::GetPositionRange({100, 300, 0, 0, 0}).range, Vec2(-200, 0));
    EXPECT_EQ(Adjust::GetPositionRange({100, 60, 0, 0, 0}).range, Vec2(20, 20));
    // Three elements need 3 * 100 + 2 * 10 + 20 = 340, so one unit less leaves room for two.
    EXPECT_EQ(Adjust::GetMaxElementCount(340, 100, 10, 20), 3);
    EXPECT_EQ(Adjust::GetMaxElementCount(339, 100, 10, 20), 2);
    for (const auto& [element, position] : {std::pair{0, 0.0f}, {3, 0.3f}, {4, 0.5f}, {9, 1.0f}}) {
        EXPECT_FLOAT_EQ(Adjust::CacualteNormalizedPosition(element, 10, 1), position);
    }
    // An empty list gives 0 and not a division by zero.
    EXPECT_EQ(Adjust::CacualteNormalizedPosition(0, 0, 0), 0);
}

TEST_F(Scrolling, ContentIsSizedForItsElementsButNoSmallerThanItsView) {
    const auto view = Spawn(R"(
rect: {size: [800, 250]}
components: {ScrollView: {content: Content, vertical: false}, LayoutElement: {minWidth: 100, minHeight: 100}}
children:
  - name: Content
    rect: {anchor: left-stretch}
    components: {RowLayout: {spacing: 10, padding: 10}, GridLayout: {spacing: 10, padding: 10}})")
                          ->GetComponent<ScrollView>();
    const auto preset = view->GetComponent<LayoutElement>();
    const auto row = view->content->GetComponent<LayoutGroup>();
    const auto grid = view->content->GetComponent<GridLayout>();
    // Five elements need 20 + 500 + 40 = 560, so the view's 800 wins. Ten need 20 + 1000 + 90 =
    // 1110, and the extra 5 is added on top.
    EXPECT_EQ(Adjust::CaculateLayoutSize(5, row, preset, *view), 800);
    EXPECT_EQ(Adjust::CaculateLayoutSize(10, row, preset, *view, 5), 1115);
    // Two rows fit into a height of 250, so 19 elements take ten columns.
    EXPECT_EQ(Adjust::CaculateLayoutSize(19, grid, preset, *view), 1110);
    // Not even one row fits now, but one is still assumed, again with ten columns.
    preset->minHeight = 999;
    EXPECT_EQ(Adjust::CaculateLayoutSize(10, grid, preset, *view), 1110);

    EXPECT_EQ(Adjust::CaculateLayoutSize(5, row, nullptr, *view), 0);
    EXPECT_TRUE(Logged("target layoutElementPreset is null."));
    view->vertical = true;
    EXPECT_EQ(Adjust::CaculateLayoutSize(5, row, preset, *view), 0);
    EXPECT_TRUE(Logged("-> Unknow scroll Direction "));
    // The refused calls returned 0 without touching the content.
    EXPECT_EQ(view->content->Size().x, 1110);
}

TEST_F(Scrolling, TheLogBreaksByCharactersAndGrowsPastItsPage) {
    const auto log = Spawn(R"(
rect: {size: 105}
components:
  Text: {size: 10}
  ScrollableText: {textCompoment: ., pageCount: 4, colorFormat: "{0}:{1}"})")
                         ->GetComponent<ScrollableText>();
    log->Append("no limit is known yet");
    EXPECT_EQ(log->messages.size(), 1u);

    RunFrames();
    // A width of 105 holds ten characters of size 10. The ä counts as one although it takes two
    // bytes, so the 25 letters fill three lines. Those need 30, and the page of four lines makes
    // it 40.
    log->Append("äbcdefghijklmnopqrstuvwxy", colours::red);
    EXPECT_EQ(RectOf(*log).Size().y, 40);
    log->Append("");
    log->Append("a\n\nb  ");
    // The message from before the first frame does not show, and the last one loses its blank line
    // and trailing spaces. Five lines of text give the height of 50 below.
    EXPECT_EQ(log->textCompoment->text,
              "\n#FF0000FF:äbcdefghij\n#FF0000FF:    klmnopqrst\n#FF0000FF:    uvwxy"
              "\n\n#FFFFFFFF:a\n#FFFFFFFF:b");
    EXPECT_EQ(RectOf(*log).Size().y, 50);
}

}  // namespace
}  // namespace kerbside
