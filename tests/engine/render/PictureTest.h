/*
 * Gives rendering tests a 100 by 100 pixel screen, colours to compare with, and the picture and
 * cost of the display.
 */
#pragma once

#include "engine/base/PerRun.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace kerbside {

/// Looks at what a small screen shows.
class PictureTest : public EngineTest {
protected:
    static constexpr Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255};
    static constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

    PictureTest() { Screen::Resize(100, 100); }

    static Bitmap Capture() { return PerRun<Display>().Capture(); }
    static FrameCost Cost() { return PerRun<Display>().Cost(); }
};

// The unary plus turns each channel into an int, so that it prints as a number and not a
// character.
inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a;
}

}  // namespace kerbside
