/*
 * Works buttons, toggles, input fields and scroll views through posted pointer, key and wheel
 * events. `Note()` has each event of interest append a word to `heard`, so one string shows both
 * which events fired and in what order. `TakeHeard()` empties it between steps, so that each
 * expectation sees only what is new. `Show()` must come before `Note()`, because listeners are
 * registered with the canvas it creates.
 */
#include <fmt/core.h>

#include "CanvasTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerActions.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace kerbside {
namespace {

class Pointing : public CanvasTest {
protected:
    void Note(Event<>& event, const std::string& word) {
        event.Listen(canvas, [this, word] { heard += word; });
    }
    std::string TakeHeard() { return std::exchange(heard, {}); }

    std::string heard;
};

TEST_F(Pointing, OnlyWhatIsReallyInTheWayStopsAClick) {
    // `cover` describes an object laid over the button, and `clicks` tells whether a tap in the
    // middle still reaches the button. A fully transparent image blocks it, and so does one in a
    // group that isn't interactable. The mask stands at x 680 to 780, so its child of 900 is cut
    // away at the tapped x of 640.
    const struct {
        const char* cover;
        bool clicks;
    } cases[] = {
        {"components: {Image: {colour: '#00000000'}}", false},
        {"components: {Image: {}, CanvasGroup: {interactable: false}}", false},
        {"components: {Image: {enabled: false}}", true},
        {"components: {Text: {text: Label}}", true},
        {"components: {Image: {}, CanvasGroup: {takesHits: false}}", true},
        {"scale: [0, 1, 1], children: [{rect: {}, components: {Image: {}}}]", true},
        {"components: {Mask: {}}, position: [90, 0], children: [{rect: {size: 900}, components: "
         "{Image: {}}}]",
         true},
        {"components: {Canvas: {sortOrder: -1}, Image: {}}", true},
    };
    for (const auto [cover, clicks] : cases) {
        Show(
            fmt::format("\n  - {{name: Go, rect: {{}}, components: {{Image: {{}}, Button: {{}}}}}}"
                        "\n  - {{rect: {{}}, {}}}",
                        cover));
        Note(Get<Button>("Go")->onClick, "click");
        Tap(middle);
        EXPECT_EQ(TakeHeard(), clicks ? "click" : "") << cover;
        // Otherwise this screen would still be there to catch the next case's tap.
        DestroyNow(canvas);
    }
}

TEST_F(Pointing, APressBubblesToEveryHandlerOfTheNearestObjectAndIsAlwaysReleased) {
    Show(R"(
  - name: Outer
    rect: {}
    components: {PointerActions: {}, CanvasGroup: {}}
    children:
      - name: Go
        rect: {}
        components: {PointerActions: {}, Button: {}}
        children: [{rect: {}, components: {Image: {}}}])");
    const Ref<Button> button = Get<Button>("Outer/Go");
    Note(Get<PointerActions>("Outer")->onDown, "outer ");
    Note(button->GetComponent<PointerActions>()->onDown, "down ");
    Note(button->GetComponent<PointerActions>()->onUp, "up ");
    Note(button->onClick, "click");
    *Control::playClick = [this] { heard += "sound "; };

    Tap(middle);
    // The press lands on the nameless image and goes up to Go, the nearest object with handlers.
    // Both of its components hear it, and Outer does not.
    EXPECT_EQ(TakeHeard(), "down up sound click");

    // Letting go outside the button still gives the release, but no click.
    Pull(middle, {0, 0});
    Touch(Phase::Up, {0, 0});
    EXPECT_EQ(TakeHeard(), "down up ");

    // A disabled button stays silent without keeping the press from the other handler on its
    // object.
    button->interactable = false;
    Tap(middle);
    EXPECT_EQ(TakeHeard(), "down up ");
    button->interactable = true;

    Touch(Phase::Down, middle);
    // Deactivated between press and release, the object must still get its "up", or a handler
    // would believe it is held for ever.
    button->GetObject().SetActive(false);
    Touch(Phase::Up, middle);
    EXPECT_EQ(TakeHeard(), "down up ");
    button->GetObject().SetActive(true);

    // Unlike the button's own flag, the group's silences every handler below it.
    Get<CanvasGroup>("Outer")->interactable = false;
    Tap(middle);
    EXPECT_EQ(TakeHeard(), "");
}

TEST_F(Pointing, TwoFingersWorkTwoControlsAndAToggleReportsOnlyChanges) {
    Show(R"(
  - {name: Pedal, rect: {anchor: bottom-left}, components: {Image: {}, PointerActions: {}}}
  - {name: Gear, rect: {}, components: {Image: {}, Toggle: {}}})");
    Note(Get<PointerActions>("Pedal")->onUp, "lifted ");
    Note(Get<Toggle>("Gear")->onTurnedOn, "on ");

    Touch(Phase::Down, {50, 50}, 2);
    Tap(middle);
    // The tap has already turned the toggle on, so this changes nothing and must not be reported
    // again. Finger 2 holds the pedal all the while, and its release arrives after finger 1 has
    // come and gone.
    Get<Toggle>("Gear")->SetOn(true);
    Touch(Phase::Up, {50, 50}, 2);
    EXPECT_EQ(heard, "on lifted ");
}

TEST_F(Pointing, TypingKeepsKeysFromTheGameAndErasesWholeCharacters) {
    Show("\n  - {name: Name, rect: {}, components: {Image: {}, InputField: {}}}");
    Get<InputField>("Name")->onEndEdit.Listen(canvas,
                                              [this](const std::string& text) { heard += text; });
    Tap(middle);
    // The ë is two bytes in UTF-8, and one Backspace must take both.
    Input::Post(TextEvent{"Zoë"});
    Input::Post(KeyEvent{"Backspace"});
    Input::Post(KeyEvent{"Escape"});
    RunFrames();
    EXPECT_EQ(heard, "Zo");
    // The first Escape ends the editing and is used up by the field; only the next one, with no
    // field being edited, counts as going back.
    EXPECT_FALSE(Input::BackPressed());

    Input::Post(KeyEvent{"Escape"});
    RunFrames();
    EXPECT_TRUE(Input::BackPressed());
}

class Scrolling : public Pointing {
protected:
    Scrolling() {
        Show(R"(
  - name: View
    rect: {size: 400}
    components: {Mask: {}, ScrollView: {content: Content, horizontal: false, verticalBar: ../Bar}}
    children: [{name: Content, rect: {anchor: top-stretch, size: [0, 1600]}, components: {Image: {}, Button: {}}}]
  - name: Bar
    rect: {anchor: left-stretch}
    components: {Image: {}, ScrollBar: {handle: Handle, direction: BottomToTop}}
    children: [{name: Handle, rect: {anchor: stretch}}])");
        Note(Get<Button>("View/Content")->onClick, "click");
    }

    // 0 with the content at its top, growing as it moves up. Content of 1600 in a view of 400
    // leaves 1200 to scroll.
    float Scrolled() const { return Get("View/Content")->AnchoredPosition().y; }
};

TEST_F(Scrolling, AFlickCoastsAndCancelsTheClickButAWobbleDoesNeither) {
    // A movement of 5 pixels in all is too little for a drag, so the press remains a click.
    Pull(middle, middle + Vec2(3, 4));
    Touch(Phase::Up, middle + Vec2(3, 4));
    EXPECT_EQ(TakeHeard(), "click");
    EXPECT_EQ(Scrolled(), 0);

    Pull(middle, middle + Vec2(50, 150));
    Touch(Phase::Up, middle + Vec2(50, 150));
    Run(3s);
    EXPECT_EQ(heard, "");
    // The finger moved the content by up to 150; the rest is coasting after it let go. Sideways
    // nothing moves, as the view has `horizontal` off.
    EXPECT_NEAR(Scrolled(), 400, 60);
    EXPECT_EQ(Get("View/Content")->AnchoredPosition().x, 0);
}

TEST_F(Scrolling, TheEndStretchesAndSpringsBackUnlessItIsClamped) {
    Pull(middle, middle - Vec2(0, 200));
    // Pulled 200 past the top, the content follows by less than half.
    EXPECT_NEAR(Scrolled(), -85, 5);
    Touch(Phase::Up, middle - Vec2(0, 200));
    Run(1s);
    EXPECT_NEAR(Scrolled(), 0, 0.1);

    Get<ScrollView>("View")->movement = ScrollView::Movement::Clamped;
    Pull(middle, middle - Vec2(0, 200));
    Touch(Phase::Up, middle - Vec2(0, 200));
    // The frame runs in the loop's step, so the first look comes straight after the release,
    // before any springing back could hide a stretch.
    for (int frame = 0; frame < 5; ++frame, RunFrames()) EXPECT_NEAR(Scrolled(), 0, 0.1);
}

TEST_F(Scrolling, TheBarAndTheContentFollowEachOtherEvenAfterBeingScaledAway) {
    // The handle takes up the visible share of the bar: 400 / 1600 of 720 is 180, so at the top it
    // begins at 540.
    EXPECT_NEAR(Get("Bar/Handle")->ScreenRect().min.y, 540, 0.1);
    Pull({50, 700}, {50, 430});
    Touch(Phase::Up, {50, 430});
    // The handle can travel 720 - 180 = 540. Dragged down 270, it is half-way, and so is the
    // content: 600 of 1200.
    EXPECT_NEAR(Scrolled(), 600, 0.1);

    // With a width of nothing for a second, the view must come back still able to scroll. The
    // wheel then takes it to the end, which is value 0 on a bar that counts from the bottom.
    Get("View")->SetLocalScale({0, 1, 1});
    Run(1s);
    Get("View")->SetLocalScale(Vec3(1));
    Input::Post(WheelEvent{middle, {0, -100}});
    RunFrames();
    EXPECT_NEAR(Get<ScrollBar>("Bar")->GetValue(), 0, 1e-4);
}

}  // namespace
}  // namespace kerbside
