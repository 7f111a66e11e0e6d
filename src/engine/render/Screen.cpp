/*
 * Holds one screen size per run, which starts from the launch settings and changes through Resize.
 */
#include "engine/render/Screen.h"

#include "engine/base/Launch.h"
#include "engine/base/PerRun.h"

namespace kerbside {
namespace {

struct ScreenSize {
    int width = Launch::Current().screenWidth;
    int height = Launch::Current().screenHeight;
};

}  // namespace

int Screen::Width() {
    return PerRun<ScreenSize>().width;
}

int Screen::Height() {
    return PerRun<ScreenSize>().height;
}

Vec2 Screen::Size() {
    return {Width(), Height()};
}

void Screen::Resize(int width, int height) {
    // Held to at least 1, so that a window of 0 by 0 cannot cause a division by zero.
    PerRun<ScreenSize>() = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace kerbside
