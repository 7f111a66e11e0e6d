/*
 * Exercises two tween classes that are both called UITween, one in kerbside and one for panels,
 * along with the list that plays panel tweens in turn. Slider spawns either class with the same
 * one-second slide, so the x position tells how far a tween has come. Static calls find tweens by
 * name within their own class, and most checks fall halfway through a slide or just after its end.
 */
#include <functional>

#include <fmt/core.h>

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
        // The extra fields go last, so an empty string leaves a trailing comma, which a YAML flow
        // mapping allows.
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
    // The delay is 1 s, so at 0.9 s the object waits at its start of 10. At 1.5 s it is halfway,
    // at 15, and at 2.1 s it has arrived at 20, all with the time scale at 0.
    EXPECT_EQ(X(scene), 10);
    Run(600ms);
    EXPECT_NEAR(X(scene), 15, 0.3);
    EXPECT_TRUE(UITween::GetIsTweening("Pause"));
    Run(600ms);
    EXPECT_FALSE(UITween::GetIsTweening("Pause"));
    EXPECT_EQ(X(scene), 20);
    // A rect without a position stands at 0, so 0 means that the call never reached this tween.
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
    // Jumps to the end halfway through the show. The wait of 3 s is far longer than the 0.5 s
    // delay, so a follow-up would have moved the next slider by then.
    UITween::SetTweenTarget("Star1");
    Run(3s);
    EXPECT_EQ(X(next), 0);

    UITween::ShowTween("Star1");
    Run(2s);
    // Star1 takes 1 s and the delay 0.5 s, so Star2 has run for 0.5 s. It goes from where it
    // stands, 0, to 20 and is at 10; from its showStartPosition it would be at 15.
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
    // A show that was not skipped would have put the slider back at its start of 10.
    EXPECT_EQ(X(slider), 20);

    PanelTween::HideTween("Bar", false);
    Run(500ms);
    // The root must stay on for the whole hide of 1 s, or the slide would not be seen. It goes off
    // only after the end.
    EXPECT_TRUE(slider->IsActive());
    Run(600ms);
    EXPECT_FALSE(slider->IsActive());
}

TEST_F(NamedTweens, APanelTweenOfEachKindGoesBackToTheValuesItWasShown) {
    // Puts each kind of value on one scale, so that the same numbers suit them all. Alpha, fill
    // and gradient run from 0 to 1 and are therefore divided by 100 going in and multiplied by 100
    // coming out.
    struct Kind {
        const char* type;
        std::function<void(PanelTween&, float)> set;
        std::function<float(PanelTween&)> get;
    };
    const Kind kinds[] = {
        {"uiRotate",
         [](PanelTween& t, float v) {
             t.GetTransform().SetLocalAngles({0, 0, v});
         },
         [](PanelTween& t) { return t.GetTransform().LocalAngles().z; }},
        {"uiRectTransfrom",
         [](PanelTween& t, float v) {
             RectOf(t).SetSizeDelta({v, 10});
         },
         [](PanelTween& t) { return RectOf(t).SizeDelta().x; }},
        {"CanvasGroupAlpha", [](PanelTween& t, float v) { t.SetAlphaValue(v / 100); },
         [](PanelTween& t) { return t.AlphaValue() * 100; }},
        {"FillAmount", [](PanelTween& t, float v) { t.SetFillAmountValue(v / 100); },
         [](PanelTween& t) { return t.FillAmountValue() * 100; }},
        {"uiColorGradient", [](PanelTween& t, float v) { t.SetGradientValue(v / 100); },
         [](PanelTween& t) { return t.GradientValue() * 100; }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.type);
        PanelTween& tween = *Spawn(fmt::format("{{rect: {{}}, components: {{Image: {{}}, "
                                               "Zolvi.Widget.UITween: {{tweenType: {}, "
                                               "showTime: 0.5, hideTime: 0.5}}}}}}",
                                               kind.type))
                                 ->GetComponent<PanelTween>();
        // For the alpha kind, which recording would add too.
        tween.CheckAndAddCanvasGroup();
        // Each Update call records the value that the object has at that moment, so every one must
        // directly follow its own set: 60 as the start, 80 as the target and 20 as the hidden
        // value.
        kind.set(tween, 60);
        tween.UpdateShowStartValue();
        kind.set(tween, 80);
        tween.UpdateTargetValue();
        kind.set(tween, 20);
        tween.UpdateHideValue();

        tween.Show();
        Run(250ms);
        // Halfway from 60 to 80 is 70. The object stood at 20 when Show began, and a tween from
        // there would be at 50.
        EXPECT_NEAR(kind.get(tween), 70, 0.5);
        Run(300ms);
        EXPECT_NEAR(kind.get(tween), 80, 0.01);
        tween.Hide();
        Run(600ms);
        EXPECT_NEAR(kind.get(tween), 20, 0.01);
    }
}

TEST_F(NamedTweens, ACopiedPanelTweenSlidesLikeItsSourceButSwitchesItsOwnObject) {
    const auto source = Slider("Zolvi.Widget.UITween", "tweenName: Bar, rootTarget: .");
    const auto copy = Spawn("{rect: {}, components: {Zolvi.Widget.UITween: {hideFillAmont: 0.3}}}");
    PanelTween& tween = *copy->GetComponent<PanelTween>();
    PanelTween::CopySettings(tween, *source->GetComponent<PanelTween>());
    // Copying the source's reference as it is would make this tween switch the source's object.
    // The hideFillAmont set on the copy also survives.
    EXPECT_EQ(tween.rootTarget, copy);
    EXPECT_EQ(tween.hideFillAmont, 0.3f);

    PanelTween::ShowTween("Bar", false);
    Run(1100ms);
    EXPECT_EQ(X(copy), 20);
}

TEST_F(NamedTweens, AListTakesTurnsAndSkipsWhatIsInactive) {
    const auto list = Make<Zolvi::Widget::UITweenList>();
    for (const float delay : {0.0f, 9.0f, 0.5f, 0.0f}) {
        list->elementList.push_back(
            {delay, {Slider("Zolvi.Widget.UITween", "")->GetComponent<PanelTween>()}});
    }
    list->elementList[1].items[0]->GetObject().SetActive(false);
    // Gives one mark for each element in list order, x for shown and a dot for not shown.
    const auto shown = [&] {
        std::string marks;
        for (const auto& element : list->elementList) marks += element.items[0]->isShow ? 'x' : '.';
        return marks;
    };

    // The times fit a gap of 0.3 s after each active element plus its own delay: the first starts
    // at 0, the third at 0.3 + 0.5 = 0.8, the fourth at 1.1, and 1.4 is the total. The inactive
    // one adds neither a gap nor its 9 s.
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
    // Hiding begins at the end of the list, so after 600 ms the last element has gone while the
    // first is still shown.
    EXPECT_EQ(shown(), "x.x.");
}

}  // namespace
}  // namespace kerbside
