#include <chrono>

#include <gtest/gtest.h>

#include "engine/platform/Window.h"

namespace kerbside {
namespace {

using namespace std::chrono_literals;

// Nothing there waits for a display, so the window holds itself to sixty frames a second.
TEST(Window, WithoutVerticalSyncShowsAtMostSixtyFramesASecond) {
    Window window{Window::Offscreen{}};
    window.Present();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 30; ++frame) window.Present();
    EXPECT_GE(std::chrono::steady_clock::now() - start, 30 * 1'000'000us / 60 - 1ms);
}

}  // namespace
}  // namespace kerbside
