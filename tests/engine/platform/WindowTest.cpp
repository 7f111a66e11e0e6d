#include <chrono>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

using namespace std::chrono_literals;
using Phase = PointerEvent::Phase;

// Nothing there waits for a display, so the window holds itself to sixty frames a second.
TEST(Window, WithoutVerticalSyncShowsAtMostSixtyFramesASecond) {
    Window window{Window::Offscreen{}};
    window.Present();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 30; ++frame) window.Present();
    EXPECT_GE(std::chrono::steady_clock::now() - start, 30 * 1'000'000us / 60 - 1ms);
}

/// The system's touch events, queued as a touch screen would queue them, since no test display
/// can be touched. The offscreen window is 16 pixels square.
class Touch : public EngineTest {
protected:
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y, .pressure = 1};
        SDL_PushEvent(&event);
    }

    /// Hands what the window saw to the game, as the main loop does, and returns its pointers.
    std::vector<PointerEvent> Deliver() {
        std::vector<PointerEvent> pointers;
        for (const WindowEvent& event : window.TakeEvents()) {
            if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
                pointers.push_back(*pointer);
                application->Handle(event);
            }
        }
        RunFrames();
        return pointers;
    }

    Window window{Window::Offscreen{}};
};

TEST_F(Touch, EachFingerIsAPointerOfItsOwnUntilItLifts) {
    Finger(SDL_FINGERDOWN, 70, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 90, 0.75f, 0.5f);
    Finger(SDL_FINGERMOTION, 70, 0.5f, 0.25f);
    const std::vector<PointerEvent> first = Deliver();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].phase, Phase::Down);
    EXPECT_EQ(first[0].position, Vec2(4, 12));
    EXPECT_EQ(first[1].position, Vec2(12, 8));
    EXPECT_EQ(first[2].phase, Phase::Move);
    EXPECT_NE(first[0].pointer, first[1].pointer);
    EXPECT_EQ(first[2].pointer, first[0].pointer);
    EXPECT_NE(first[0].pointer, PointerEvent::mouse);
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::DragDelta(), Vec2(4, 0));

    // A new finger takes the place of one that lifted; one that never came down lifts nothing.
    Finger(SDL_FINGERUP, 70, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 110, 0, 1);
    Finger(SDL_FINGERUP, 130, 1, 1);
    const std::vector<PointerEvent> second = Deliver();
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[1].pointer, first[0].pointer);
    EXPECT_EQ(second[1].position, Vec2(0, 0));
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Input::TouchCount(), 2);
}

}  // namespace
}  // namespace kerbside
