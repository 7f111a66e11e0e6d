/*
 * Exercises a drop-down box that sits in the middle of a page on a canvas: filling it with items,
 * unfolding it and reading its choice as an enumeration. The fixture counts change notices, so a
 * test can tell a silent update from one that listeners hear about.
 */
#include "engine/ui/RectTransform.h"
#include "support/GameTest.h"
#include "ui/dropdown/DropDownItem.h"
#include "ui/dropdown/DropDownItemElement.h"

namespace kerbside {
namespace {

// The gap before Reverse keeps its value, 2, apart from its place in the list, 1.
enum class Gear { Drive, Reverse = 2 };

class DropDown : public GameTest {
protected:
    DropDown() {
        canvas = Spawn(R"(
template: UI/Canvas
children:
  - name: Page
    rect: {position: [100, 50]}
    children: [{rect: {}}, {name: Route, template: UI/DropDown}, {rect: {}}])");
        box = canvas->GetComponentInChildren<DropDownItem>();
        DropDownItem::AddListener(canvas, [this](Ref<DropDownItem>) { ++changes; }, {box});
    }

    Ref<SceneObject> canvas;
    Ref<DropDownItem> box;
    int changes = 0;
};

TEST_F(DropDown, RebuildingKeepsTheFirstElementsAndAValidChoiceSilently) {
    box->Init({"a", "b", "c", "d", "e"}, "b");
    // A copy of the references, so that the fate of the dropped elements can still be checked.
    const auto before = box->itemButtons;
    box->Init(DropDownItem::Items{"x", "b", "z"});
    box->SetValue("b");
    RunFrames();
    EXPECT_EQ(changes, 0);
    // Going from five items to three reuses the first three elements and destroys the rest.
    EXPECT_EQ(box->itemButtons, std::vector(before.begin(), before.begin() + 3));
    EXPECT_FALSE(before[3]);
    EXPECT_TRUE(before[1]->isOn() && !before[0]->isOn());
    // The first row starts 72 down and rows are 60 high, so the third is at -192 and the whole
    // root is 252 high.
    EXPECT_EQ(before[2]->elementRect().AnchoredPosition(), Vec2(0, -72 - 2 * 60));
    EXPECT_EQ(box->itemButtonRoot->Size().y, 72 + 3 * 60);

    // With no items b cannot stay chosen, so this time the change is announced.
    box->Init(DropDownItem::Items{});
    EXPECT_TRUE(Logged("Route didn't have a selection of Value(b)"));
    EXPECT_EQ(box->Value(), "");
    EXPECT_EQ(changes, 1);
}

TEST_F(DropDown, FoldingReturnsTheBoxToItsParentAndPlace) {
    box->Init(Gear::Drive);
    Transform& transform = box->GetTransform();
    box->ToggleFold();
    // While unfolded, the box hangs directly under the canvas and its mask covers the full 1280 by
    // 720.
    EXPECT_EQ(transform.Parent(), canvas->GetComponent<Transform>());
    EXPECT_EQ(box->menuBgMask->Size(), Vec2(1280, 720));

    box->ToggleFold();
    EXPECT_EQ(transform.Parent()->Name(), "Page");
    EXPECT_EQ(transform.SiblingIndex(), 1);
    // The canvas centre (640, 360) plus the page's offset (100, 50).
    EXPECT_THAT(transform.Position(), IsNear(Vec3(740, 410, 0), 0.01f));
}

TEST_F(DropDown, EnumerationsGoInAndOutByExactName) {
    // The null entry is logged and skipped, and the box after it is still filled.
    DropDownItem::Init(Gear::Reverse, {nullptr, box});
    EXPECT_TRUE(Logged("Init items Null Element Item At Index 0 -> "));
    EXPECT_THAT(box->itemList, testing::ElementsAre("Drive", "Reverse"));
    EXPECT_EQ(box->GetEnumValue<Gear>(), Gear::Reverse);

    box->Init(DropDownItem::Items{"drive"});
    Gear gear = Gear::Reverse;
    EXPECT_FALSE(box->TryGetEnumValue(gear));
    EXPECT_TRUE(Logged("Parse Value(drive) to  EnumType("));
}

}  // namespace
}  // namespace kerbside
