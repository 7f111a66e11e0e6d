#include "core/TimeManager.h"
#include "engine/ui/RectTransform.h"
#include "support/GameTest.h"
#include "ui/panels/UITween.h"
#include "ui/panels/UITweenList.h"
#include "ui/tweens/UITween.h"

namespace kerbside {
namespace {

using PanelTween = Zolvi::Widget::UITween;

class NamedTweens : public GameTest {
protected:
    /// Slides from x = 10 to 20 in a second, and hides to 0.
    Ref<SceneObject> Slider(const std::string& type, const std::string& fields) {
        return Spawn("{rect: {}, components: {" + type +
                     ": {showStartPosition: [10, 0, 0], showTargetPosition: [20, 0, 0], "
                     "showTime: 1, hideTime: 1, " +
                     fields + "}}}");
    }

    static float X(Ref<SceneObject> object) { return RectOf(*object).AnchoredPosition().x; }
};

TEST_F(NamedTweens, ANameReachesOnlyActiveTweensOfItsOwnClassEvenDuringAPause) {
    const auto scene = Slider("UITween", "tweenName: Pause, showDelayTime: 1, enabled: false");
    const auto inactive = Slider("UITween", "tweenName: Pause");
    const auto panel = Slider("Zolvi.Widget.UITween", "tweenName: Pause");
    inactive->SetActive(false);
    TimeManager::SetScale(0);

    UITween::ShowTween("Pause");
    Run(900ms);
    EXPECT_EQ(X(scene), 10);
    Run(600ms);
    EXPECT_NEAR(X(scene), 15, 0.3);
    EXPECT_TRUE(UITween::GetIsTweening("Pause"));
    Run(600ms);
    EXPECT_FALSE(UITween::GetIsTweening("Pause"));
    EXPECT_EQ(X(scene), 20);
    EXPECT_EQ(X(inactive), 0);
    EXPECT_EQ(X(panel), 0);
}

TEST_F(NamedTweens, AFinishedShowPlaysTheNextNameButAJumpDoesNot) {
    Slider("UITween",
           "tweenName: Star1, useTweenOverCall: true, ShowOverNextIDToPlayer: Star2, "
           "ShowOverNextIDToPlayerDelay: 0.5");
    const auto next = Slider("UITween", "tweenName: Star2, isRelated: true");
    UITween::ShowTween("Star1");
    Run(500ms);
    UITween::SetTweenTarget("Star1");
    Run(3s);
    EXPECT_EQ(X(next), 0);

    UITween::ShowTween("Star1");
    Run(2s);
    EXPECT_NEAR(X(next), 10, 1);
}

TEST_F(NamedTweens, APanelTweenSkipsTheStateItIsInAndSwitchesItsRoot) {
    const auto slider =
        Slider("Zolvi.Widget.UITween", "tweenName: Bar, rootTarget: ., isHide: true");
    const auto tween = slider->GetComponent<PanelTween>();
    EXPECT_FALSE(slider->IsActive());

    PanelTween::ShowTween(tween, false);
    Run(1100ms);
    PanelTween::ShowTween("Bar", false);
    EXPECT_EQ(X(slider), 20);

    PanelTween::HideTween("Bar", false);
    Run(500ms);
    EXPECT_TRUE(slider->IsActive());
    Run(600ms);
    EXPECT_FALSE(slider->IsActive());
}

TEST_F(NamedTweens, AListTakesTurnsAndSkipsWhatIsInactive) {
    const auto list = Make<Zolvi::Widget::UITweenList>();
    for (const float delay : {0.0f, 9.0f, 0.5f, 0.0f}) {
        list->elementList.push_back(
            {delay, {Slider("Zolvi.Widget.UITween", "")->GetComponent<PanelTween>()}});
    }
    list->elementList[1].items[0]->GetObject().SetActive(false);
    const auto shown = [&] {
        std::string marks;
        for (const auto& element : list->elementList) marks += element.items[0]->isShow ? 'x' : '.';
        return marks;
    };

    EXPECT_NEAR(list->ShowTweens(), 1.4, 1e-4);
    Run(750ms);
    EXPECT_EQ(shown(), "x...");
    Run(100ms);
    EXPECT_EQ(shown(), "x.x.");
    Run(300ms);
    EXPECT_EQ(shown(), "x.xx");

    list->ShowTweens(0.1f);
    list->HideTweens(0.5f);
    Run(600ms);
    EXPECT_EQ(shown(), "x.x.");
}

}  // namespace
}  // namespace kerbside
