/*
 * Drives a stack of UI panels from a small database of templates and checks which panels are open,
 * which take input and which objects outlive their hide tween. SetUp writes the templates before
 * it spawns the windows, then takes the stack from WidgetManager::Instance(). Leaving the stack
 * and being destroyed are separate moments: a popped panel is off the stack at once, while its
 * object may last until its tween ends, so checks on objects follow a Run. The LoneStack tests
 * skip that fixture because they decide what exists when the stack is created.
 */
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "support/GameTest.h"
#include "ui/panels/WidgetManager.h"
#include "ui/panels/WidgetPopAndCacheButton.h"

namespace kerbside::Zolvi::Widget {

/// Counts the refreshes that the stack asks of it.
class RefreshedPanel : public Widget {
public:
    int refreshes = 0;

    static void Describe(TypeInfo<RefreshedPanel>& type) { type.Base<Widget>(); }

    void UpdateWidget() override { ++refreshes; }
};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The names come from the game's enum, but how each panel behaves here is set by its database row
// in SetUp. Two are plain pages, two are dialogs, and only keptDialog has PoolOnLoad.
constexpr WidgetName page = WidgetName::TopBar;
constexpr WidgetName otherPage = WidgetName::LevelSelectPanel;
constexpr WidgetName dialog = WidgetName::SaveMePanel;
constexpr WidgetName keptDialog = WidgetName::DailyPanel;
constexpr WidgetName refreshed = WidgetName::FreeModeEndReewardPanel;

class PanelStack : public GameTest {
protected:
    void SetUp() override {
        TypeRegistry::Global().Add<RefreshedPanel>();
        // The hide time of 0.5 s is what the waits below are measured against: 300 ms after a pop
        // the panel still exists, and after 600 ms it has gone.
        WriteAsset("templates/Page.yaml", R"(
template: UI/StackPopup
components:
  Zolvi.Widget.UITween: {showTime: 0.1, hideTime: 0.5}
  Zolvi.Widget.Widget: {uiTweenList: [Panel]})");
        WriteAsset("templates/Refreshed.yaml", R"(
template: UI/StackPopup
components:
  Zolvi.Widget.RefreshedPanel: {uiTweenList: [Panel]})");
        WriteAsset("templates/WidgetDatabase.yaml", R"(
components:
  WidgetDatabase:
    database:
      - {Id: TopBar, perfabPath: Page}
      - {Id: LevelSelectPanel, perfabPath: Page}
      - {Id: SaveMePanel, perfabPath: Page, dialogWidget: true}
      - {Id: DailyPanel, perfabPath: Page, dialogWidget: true, PoolOnLoad: true}
      - {Id: FreeModeEndReewardPanel, perfabPath: Refreshed})");
        Spawn("template: UI/Windows");
        stack = WidgetManager::Instance();
    }

    // With lastActive the panel beneath stays on the stack and in view but stops taking input. A
    // push without it drops the panel beneath.
    Ref<Widget> Cover(WidgetName id) { return stack->Push({.id = id, .lastActive = true}); }

    // Index 0 is the top of the stack, so the ids come out newest first, the reverse of the order
    // in which they were pushed.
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
    // Pushing the id that is already on top returns the panel already there. No second entry is
    // made, which is why a single Pop below leaves just the page.
    EXPECT_EQ(Cover(dialog), above);
    EXPECT_FALSE(below->CanvasGroup()->interactable);
    Run(1s);

    stack->Pop(true);
    EXPECT_THAT(Open(), ElementsAre(page));
    EXPECT_TRUE(below->CanvasGroup()->interactable);
    Run(300ms);
    // A Ref turns false once its object is destroyed, so these two checks place the destruction
    // between 300 and 600 ms.
    EXPECT_TRUE(above);
    Run(300ms);
    EXPECT_FALSE(above);
}

TEST_F(PanelStack, ADialogReplacesADialogAndAPushMayDropThePageBeneath) {
    const Ref<Widget> first = Cover(page);
    Cover(dialog);
    // Both are dialogs, so this one takes the place of the first instead of lying over it, and the
    // page stays at the bottom.
    Cover(keptDialog);
    EXPECT_THAT(Open(), ElementsAre(keptDialog, page));

    stack->SetPopOver(keptDialog);
    // Without lastActive the page leaves the stack as otherPage comes in, so the single Pop that
    // follows empties it.
    stack->Push({.id = otherPage});
    stack->Pop(true);
    Run(1s);
    EXPECT_THAT(Open(), IsEmpty());
    EXPECT_FALSE(first->GetObject().IsActive());

    // The dropped page was only switched off until now. Unwinding releases it, and the frames let
    // the destruction take effect.
    stack->UnWindStack();
    RunFrames();
    EXPECT_FALSE(first);
}

TEST_F(PanelStack, AKeptPanelPushedAgainWhileItHidesStaysShown) {
    const Ref<Widget> panel = Cover(keptDialog);
    Run(1s);
    stack->Pop(true);
    // Stops 50 ms into a hide of 500 ms. If the new push left that hide running, its end would
    // switch the panel off during the wait of 1 s below.
    Run(50ms);
    EXPECT_EQ(Cover(keptDialog), panel);
    Run(1s);
    EXPECT_TRUE(panel->GetObject().IsActive());
    EXPECT_FLOAT_EQ(panel->CanvasGroup()->alpha, 1);
    EXPECT_THAT(panel->GetTransform().Find("Panel")->LocalScale(), IsNear(Vec3(1), 1e-4f));
}

TEST_F(PanelStack, ImpossibleRequestsAreLoggedAndChangeNothing) {
    stack->Pop(true);
    stack->Pop(dialog, true);
    stack->SetPopOver(dialog);
    EXPECT_TRUE(Logged("There is no more Widget in stack"));
    // Three requests were made on an empty stack, and between them they leave this message twice.
    EXPECT_EQ(CountLogged("There is no more item in stack"), 2);

    const Ref<Widget> panel = Cover(page);
    // SettingPanel has no row in the database, so the push returns null and the page below it is
    // left as it was.
    EXPECT_FALSE(stack->Push({.id = WidgetName::SettingPanel}));
    stack->Pop(dialog, true);
    EXPECT_TRUE(Logged("no panel for SettingPanel"));
    EXPECT_TRUE(Logged("There is no Active Widget by this Id:</color> SaveMePanel"));
    EXPECT_THAT(Open(), ElementsAre(page));
    EXPECT_TRUE(panel->IsActive());
}

TEST_F(PanelStack, APanelReadAheadIsLaidOverAtOnceRefreshedAndClosedWithTheRest) {
    stack->ResourceLoad(refreshed);
    // One that the database lacks is passed over.
    stack->ResourceLoad(WidgetName::SettingPanel);
    // The stack has read it already.
    WriteAsset("templates/Refreshed.yaml", "components: {}");
    Cover(page);

    // The file now holds no components, so a push that read it again would fail this cast.
    const auto panel = stack->SetPushOver(refreshed, true, false, false).As<RefreshedPanel>();
    ASSERT_TRUE(panel);
    // No frame has run since the push, so the panel must be fully opaque at once and not at the
    // start of a tween.
    EXPECT_FLOAT_EQ(panel->CanvasGroup()->alpha, 1);
    EXPECT_FALSE(stack->GetWidget(page)->CanvasGroup()->interactable);
    stack->UpdateWidget(refreshed);
    // The dialog is not open, so this request must pass without touching the panel that is.
    stack->UpdateWidget(dialog);
    EXPECT_EQ(panel->refreshes, 1);

    // Taken before everything is popped, because the stack cannot be asked for the page
    // afterwards.
    const Ref<Widget> below = stack->GetWidget(page);
    stack->PopAllWidgets();
    EXPECT_THAT(Open(), IsEmpty());
    Run(1s);
    EXPECT_FALSE(panel);
    EXPECT_FALSE(below);
}

TEST_F(PanelStack, APanelWithACanvasOfItsOwnTakesThePanelsPushedAfterIt) {
    WriteAsset("templates/Layer.yaml", R"(
template: UI/Canvas
components:
  CanvasGroup: {}
  Zolvi.Widget.Widget: {})");
    // Replaces the rows from SetUp: the page now uses Layer, which has its own canvas, while the
    // dialog still uses Page.
    WriteAsset("templates/WidgetDatabase.yaml", R"(
components:
  WidgetDatabase:
    database:
      - {Id: TopBar, perfabPath: Layer}
      - {Id: SaveMePanel, perfabPath: Page})");
    const Ref<Widget> layer = Cover(page);
    const Ref<Widget> above = Cover(dialog);
    EXPECT_EQ(above->GetTransform().Parent(), &layer->GetTransform());

    // Once the canvas has gone, panels go back under the stack's own parent.
    stack->SetPopOver(page);
    stack->SetPopOver(dialog);
    RunFrames();
    EXPECT_FALSE(layer);
    EXPECT_EQ(Cover(dialog)->GetTransform().Parent(), stack->m_parent);
}

TEST_F(PanelStack, AStackPutAsideComesBackInItsOrder) {
    // The list runs from the bottom up, so the dialog, named last, ends on top. The stack must
    // come back from the cache in this same order.
    stack->PushWidgets({page, otherPage, dialog});
    WidgetPopAndCacheButton::CacheWidgets();
    EXPECT_THAT(Open(), IsEmpty());
    Run(1s);

    EXPECT_TRUE(WidgetPopAndCacheButton::CheckPushCacheWidgets(true));
    EXPECT_THAT(Open(), ElementsAre(dialog, otherPage, page));
    EXPECT_FALSE(stack->GetWidget(otherPage)->CanvasGroup()->interactable);
    // Restoring uses the cache up, so a second restore would find nothing to push.
    EXPECT_EQ(WidgetPopAndCacheButton::cacheWidgetCount(), 0);
}

using LoneStack = GameTest;

TEST_F(LoneStack, TakesTheTaggedParentOrSaysItHasNoneAndSaysWhenItHasNoDatabase) {
    WriteAsset("templates/WidgetDatabase.yaml", "components: {}");
    const std::string bare = "components: {Zolvi.Widget.WidgetManager: {}}";
    Ref<WidgetManager> stack = Spawn(bare)->GetComponent<WidgetManager>();
    EXPECT_TRUE(Logged("<color=red>Create new tag Parent & assign it to Canvas(parent):</color>"));
    EXPECT_FALSE(stack->m_parent);
    EXPECT_FALSE(stack->Push({.id = WidgetName::TopBar}));
    EXPECT_TRUE(Logged("The target panel's template was not found: TopBar"));
    EXPECT_EQ(stack->nowStackSize(), 0);

    // The first stack has to go before the next one is spawned, so that the second lookup of the
    // tagged parent starts afresh.
    DestroyNow(stack->GetObject());
    const Ref<SceneObject> parent = Spawn("{tag: Parent, rect: {}}");
    stack = Spawn(bare)->GetComponent<WidgetManager>();
    EXPECT_EQ(stack->m_parent, &parent->GetTransform());
    // The count is still 1 from the first spawn, so the second stack found its parent without
    // complaint.
    EXPECT_EQ(CountLogged("Create new tag Parent"), 1);
}

TEST_F(LoneStack, APanelPushedBeforeTheStackIsCreatedIsLoggedAndLeftOffIt) {
    WriteAsset("templates/Page.yaml", R"(
template: UI/StackPopup
components:
  Zolvi.Widget.Widget: {uiTweenList: [Panel]})");
    WriteAsset("templates/WidgetDatabase.yaml",
               "components: {WidgetDatabase: {database: [{Id: TopBar, perfabPath: Page}]}}");
    // Objects are created in order, and the first one can already reach the stack below it.
    Spawn(R"(
template: UI/Canvas
children:
  - {name: Panels, tag: Parent, rect: {anchor: stretch}}
  - name: Early
    components:
      Actions: {onEnable: {find: WidgetManager, call: Zolvi.Widget.WidgetManager.Push, value: {id: TopBar}}}
  - {name: WidgetManager, components: {Zolvi.Widget.WidgetManager: {m_parent: ../Panels}}})");
    const Ref<WidgetManager> stack = WidgetManager::Instance();
    // Early is listed before the WidgetManager object, so its onEnable pushes while the stack is
    // not ready. That push is logged and dropped, and the same push must still work afterwards.
    EXPECT_EQ(CountLogged("m_stack is dirty while"), 1);
    EXPECT_EQ(stack->nowStackSize(), 0);
    EXPECT_TRUE(stack->Push({.id = WidgetName::TopBar}));
    EXPECT_EQ(stack->nowStackSize(), 1);
}

}  // namespace
}  // namespace kerbside::Zolvi::Widget
