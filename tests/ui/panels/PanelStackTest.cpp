#include "engine/ui/CanvasGroup.h"
#include "support/GameTest.h"
#include "ui/panels/WidgetManager.h"
#include "ui/panels/WidgetPopAndCacheButton.h"

namespace kerbside::Zolvi::Widget {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr WidgetName page = WidgetName::TopBar;
constexpr WidgetName otherPage = WidgetName::LevelSelectPanel;
constexpr WidgetName dialog = WidgetName::SaveMePanel;
constexpr WidgetName keptDialog = WidgetName::DailyPanel;

class PanelStack : public GameTest {
protected:
    void SetUp() override {
        WriteAsset("templates/Page.yaml", R"(
template: UI/StackPopup
components:
  Zolvi.Widget.UITween: {showTime: 0.1, hideTime: 0.5}
  Zolvi.Widget.Widget: {uiTweenList: [Panel]})");
        WriteAsset("templates/WidgetDatabase.yaml", R"(
components:
  WidgetDatabase:
    database:
      - {Id: TopBar, perfabPath: Page}
      - {Id: LevelSelectPanel, perfabPath: Page}
      - {Id: SaveMePanel, perfabPath: Page, dialogWidget: true}
      - {Id: DailyPanel, perfabPath: Page, dialogWidget: true, PoolOnLoad: true})");
        Spawn("template: UI/Windows");
        stack = WidgetManager::Instance();
    }

    Ref<Widget> Cover(WidgetName id) { return stack->Push({.id = id, .lastActive = true}); }

    std::vector<WidgetName> Open() const {
        std::vector<WidgetName> ids;
        ids.reserve(stack->nowStackSize());
        for (int i = 0; i < stack->nowStackSize(); ++i) ids.push_back(stack->GetWidget(i)->Id());
        return ids;
    }

    Ref<WidgetManager> stack;
};

TEST_F(PanelStack, APoppedPanelUnlocksTheOneBeneathAndGoesWhenItsTweenEnds) {
    const Ref<Widget> below = Cover(page);
    const Ref<Widget> above = Cover(dialog);
    EXPECT_EQ(Cover(dialog), above);
    EXPECT_FALSE(below->CanvasGroup()->interactable);
    Run(1s);

    stack->Pop(true);
    EXPECT_THAT(Open(), ElementsAre(page));
    EXPECT_TRUE(below->CanvasGroup()->interactable);
    Run(300ms);
    EXPECT_TRUE(above);
    Run(300ms);
    EXPECT_FALSE(above);
}

TEST_F(PanelStack, ADialogReplacesADialogAndAPushMayDropThePageBeneath) {
    const Ref<Widget> first = Cover(page);
    Cover(dialog);
    Cover(keptDialog);
    EXPECT_THAT(Open(), ElementsAre(keptDialog, page));

    stack->SetPopOver(keptDialog);
    stack->Push({.id = otherPage});
    stack->Pop(true);
    Run(1s);
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_FALSE(first->GetObject().IsActive());

    stack->UnWindStack();
    RunFrames();
    EXPECT_FALSE(first);
}

TEST_F(PanelStack, AKeptPanelPushedAgainWhileItHidesStaysShown) {
    const Ref<Widget> panel = Cover(keptDialog);
    Run(1s);
    stack->Pop(true);
    Run(50ms);
    EXPECT_EQ(Cover(keptDialog), panel);
    Run(1s);
    EXPECT_TRUE(panel->GetObject().IsActive());
    EXPECT_FLOAT_EQ(panel->CanvasGroup()->alpha, 1);
    EXPECT_THAT(panel->GetTransform().Find("Panel")->LocalScale(), IsNear(Vec3(1), 1e-4f));
}

TEST_F(PanelStack, ImpossibleRequestsAreLoggedAndChangeNothing) {
    stack->Pop(true);
    EXPECT_TRUE(Logged("There is no more Widget in stack"));

    const Ref<Widget> panel = Cover(page);
    EXPECT_FALSE(stack->Push({.id = WidgetName::SettingPanel}));
    stack->Pop(dialog, true);
    EXPECT_TRUE(Logged("no panel for SettingPanel"));
    EXPECT_TRUE(Logged("There is no Active Widget by this Id:</color> SaveMePanel"));
    EXPECT_THAT(Open(), ElementsAre(page));
    EXPECT_TRUE(panel->IsActive());
}

TEST_F(PanelStack, AStackPutAsideComesBackInItsOrder) {
    stack->PushWidgets({page, otherPage, dialog});
    WidgetPopAndCacheButton::CacheWidgets();
    EXPECT_THAT(Open(), IsEmpty());
    Run(1s);

    EXPECT_TRUE(WidgetPopAndCacheButton::CheckPushCacheWidgets(true));
    EXPECT_THAT(Open(), ElementsAre(dialog, otherPage, page));
    EXPECT_FALSE(stack->GetWidget(otherPage)->CanvasGroup()->interactable);
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 0);
}

}  // namespace
}  // namespace kerbside::Zolvi::Widget
