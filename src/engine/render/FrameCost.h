#pragma once

namespace kerbside {

/// What a frame asked of the graphics card, over all its passes.
struct FrameCost {
    int drawCalls = 0;
    int triangles = 0;

    void AddCall(int corners) {
        ++drawCalls;
        triangles += corners / 3;
    }
};

}  // namespace kerbside
