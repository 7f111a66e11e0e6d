#pragma once

#include <string>

namespace kerbside {

/// An MP4 file made on the spot: a yellow ball that rolls over green ground under a blue sky, to a
/// steady tone.
struct TestClip {
    static constexpr int framesPerSecond = 25;
    static constexpr int hertz = 350;

    int frames = 25;
    int width = 320;
    int height = 180;

    std::string Encode() const;
};

}  // namespace kerbside
