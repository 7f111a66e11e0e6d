#pragma once

#include "engine/math/Vector.h"

namespace kerbside {

/// The size of the picture that the player sees, in pixels.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();

    /// For the application, when its window changes.
    static void Resize(int width, int height);
};

}  // namespace kerbside
