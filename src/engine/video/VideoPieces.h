#pragma once

#include <cstdint>
#include <vector>

#include "engine/image/Bitmap.h"
#include "engine/image/ImageCodec.h"

// What a video is decoded into. Times are seconds from its beginning.
namespace kerbside {

struct VideoPicture {
    double time = 0;
    double length = 0;  ///< Until the next one, if that comes at the usual rate.
    Bitmap bitmap;      ///< Scaled down when the video is very large.
    PixelSize videoSize;
    int64_t countInVideo = 0;
};

struct VideoSound {
    static constexpr int channels = 2;
    static constexpr int sampleRate = 44100;

    double time = 0;
    std::vector<int16_t> samples;
};

}  // namespace kerbside
