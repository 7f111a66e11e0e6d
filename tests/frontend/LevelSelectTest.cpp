/*
 * Builds level lists and layouts from small inline descriptions and checks where the icons go, how
 * many page backgrounds they get and which points LevelCreator leaves. MakerOf spawns a maker with
 * its two models, fills it and runs frames, so positions and removals have settled when a test
 * looks.
 */
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "frontend/levels/LevelCreator.h"
#include "frontend/levels/LevelIcon.h"
#include "frontend/levels/LevelListMaker.h"
#include "support/GameTest.h"

namespace kerbside {

namespace {

class LevelList : public GameTest {
protected:
    Ref<LevelListMaker> MakerOf(int count) {
        const auto maker = Spawn(R"(
            rect: {}
            components:
              LevelListMaker: {copyLevel: Icon, pagebg: Page, positionOffset: [3, 4]}
            children: [{name: Icon, rect: {}}, {name: Page, rect: {}}])")
                               ->GetComponent<LevelListMaker>();
        maker->MakeList(count);
        RunFrames();
        return maker;
    }
};

TEST_F(LevelList, CopiesFillRowsAndThenPages) {
    const auto maker = MakerOf(40);
    EXPECT_EQ(maker->list[10]->Name(), "Icon_10");
    EXPECT_EQ(RectOf(*maker->list[5]).AnchoredPosition(), Vec2(3, 14));
    // Icons are 10 apart, five to a row and two rows to a page, and pages are 1280 apart. Icon 11
    // is the second on page 1, so x = 3 + 1280 + 10 = 1293 and y = 4.
    EXPECT_EQ(RectOf(*maker->list[11]).AnchoredPosition(), Vec2(1293, 4));
    EXPECT_EQ(maker->GetTransform().Child(0)->Name(), "Page_3");

    // The next frame lays the icons out again, now with the 1280 added to y: 4 + 1280 = 1284.
    maker->useYDir = maker->freashPosition = true;
    RunFrames();
    EXPECT_EQ(RectOf(*maker->list[11]).AnchoredPosition(), Vec2(13, 1284));
}

TEST_F(LevelList, EachPageInUseGetsABackgroundAndTheModelsGo) {
    // A single icon gets no background. With 41 icons a fifth page is begun, which makes 46
    // children now that the two models are gone.
    for (const auto& [icons, pages] : {std::pair{1, 0}, {10, 1}, {40, 4}, {41, 5}}) {
        EXPECT_EQ(MakerOf(icons)->GetTransform().ChildCount(), icons + pages) << icons;
    }
}

TEST_F(LevelList, NoLevelRecordsGiveAnEmptyPanel) {
    WriteAsset("data/gde_data.json", R"({"_gdeSchema_LevelData": {}, "_gdeSchema_UserData": {},
                                         "UserData": {"_gdeSchema": "UserData"}})");
    const Ref<SceneObject> panel = Spawn("template: Garage/LevelPanel");
    panel->SendMessage("Show");
    RunFrames(2);
    EXPECT_TRUE(FindObject("Pages"));
    EXPECT_FALSE(FindComponent<LevelIcon>());
}

TEST_F(LevelList, TheCreatorKeepsAFewPointsAndStartsAboveOneThatGoes) {
    const Ref<SceneObject> layout = Spawn(R"(
        components:
          LevelCreator: {number: 2, missionlist: [A, B, C], finallist: [Y, Z], startpoint: Start}
        children:
          - {name: Start}
          - {name: A, position: [1, 0, 0]}
          - {name: B, position: [2, 0, 0]}
          - {name: C, position: [3, 0, 0]}
          - {name: Y}
          - {name: Z})");
    layout->GetComponent<LevelCreator>()->CreartLevel();
    const Transform& root = layout->GetTransform();
    // Left are the start, two of A, B and C, and one of Y and Z.
    ASSERT_EQ(root.ChildCount(), 4);
    const Vec3 start = root.Child(0)->Position();
    EXPECT_EQ(start.y, 2.5f);
    // The start takes the x of the point that went, so the sum is 1 + 2 + 3 = 6 whichever that
    // was.
    EXPECT_EQ(start.x + root.Child(1)->Position().x + root.Child(2)->Position().x, 6);
}

}  // namespace

}  // namespace kerbside
