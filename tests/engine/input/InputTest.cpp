/*
 * Posts raw key, pointer and focus events and checks what the input state shows once frames have
 * run. Events posted together are taken in by the same frame. The last test needs no frames, as
 * virtual axes answer at once.
 */
#include "engine/input/Input.h"
#include "engine/input/VirtualInput.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

using Phase = PointerEvent::Phase;
using InputTest = EngineTest;

TEST_F(InputTest, APressShowsForOneFrameEvenIfItIsOverWithinIt) {
    Input::Post(KeyEvent{"Escape", true});
    Input::Post(KeyEvent{"Escape", false});
    Input::Post(PointerEvent{Phase::Down, {5, 6}});
    Input::Post(PointerEvent{Phase::Up, {5, 6}});
    RunFrames();
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Input::TouchCount(), 0);

    // A repeat of a held key must not count as a new press.
    Input::Post(KeyEvent{.key = "Escape", .repeat = true});
    RunFrames();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_FALSE(Input::PointerPressed());
}

TEST_F(InputTest, SteeringKeysTiltUntilTheFocusIsLost) {
    Input::Post(KeyEvent{"A"});
    Input::Post(PointerEvent{Phase::Down, {}, 1});
    Input::Post(PointerEvent{Phase::Down, {}, 2});
    Run(100ms);
    // The tilt grows by 2 per second, so it is 0.2 after 100 ms and stops at its limit of 0.5
    // after 250 ms.
    EXPECT_NEAR(Input::Acceleration().x, -0.2f, 0.01f);
    Run(1s);
    EXPECT_FLOAT_EQ(Input::Acceleration().x, -0.5f);
    EXPECT_EQ(Input::TouchCount(), 2);

    // No key or pointer is released here: losing the focus alone must clear them.
    Input::Post(FocusEvent{false});
    Run(1s);
    EXPECT_EQ(Input::Acceleration().x, 0);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TheStrongestLivingFeederSetsAnAxisOfItsOwnRegistry) {
    VirtualInput& driving = VirtualInput::Of(Registry::Driving);
    driving.SetAxis("Horizontal", 0.25f);
    {
        VirtualAxis wheel;
        wheel.Register(Registry::Driving, "Horizontal");
        wheel.Set(-1.2f);
        // Strength goes by size regardless of sign, so -1.2 beats 0.25, and it is not cut to -1.
        // Once the wheel goes out of scope, the weaker value counts again.
        EXPECT_EQ(driving.Axis("Horizontal"), -1.2f);
        EXPECT_FALSE(driving.Button("Horizontal"));
        EXPECT_EQ(VirtualInput::Of(Registry::Joystick).Axis("Horizontal"), 0);
    }
    EXPECT_EQ(driving.Axis("Horizontal"), 0.25f);
}

}  // namespace
}  // namespace kerbside
