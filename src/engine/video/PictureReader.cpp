/*
 * Converts decoded frames into bitmaps and gives them times from a clock of its own. Next() takes
 * a frame from the track, has Convert() scale it, and moves the clock on by the bounded gap
 * between the file's stamps. A frame that cannot be converted yields nothing, just as the end of
 * the track does.
 */
#include "engine/video/PictureReader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kerbside {
namespace {

constexpr int longestSide = 1280;  ///< Larger pictures would take too long to upload.
constexpr double shortestInterval = 1.0 / 120;
constexpr double longestInterval = 5;

}  // namespace

std::optional<VideoPicture> PictureReader::Next() {
    const AVFrame* frame = track.Next();
    std::optional<Bitmap> bitmap = frame ? Convert(*frame) : std::nullopt;
    if (!bitmap) return {};

    const AVStream& stream = track.Track();
    const double stamp =
        static_cast<double>(frame->best_effort_timestamp) * av_q2d(stream.time_base);
    // The first picture is at 0 whatever its stamp. A stamp that does not rise repeats the last
    // interval: stamps 0, 0.04, 0.04 and 9 give times 0, 0.04, 0.08 and 5.08.
    if (const std::optional<double> last = std::exchange(lastStamp, stamp)) {
        if (stamp > *last) interval = std::clamp(stamp - *last, shortestInterval, longestInterval);
        time += interval;
    }
    return VideoPicture{.time = time,
                        .length = interval,
                        .bitmap = std::move(*bitmap),
                        .videoSize = {frame->width, frame->height},
                        .countInVideo = stream.nb_frames};
}

std::optional<Bitmap> PictureReader::Convert(const AVFrame& frame) {
    // Including longestSide here keeps smaller pictures at their own size, while 1920x1080 becomes
    // 1280x720.
    const int side = std::max({frame.width, frame.height, longestSide});
    const int width = std::max(frame.width * longestSide / side, 1);
    const int height = std::max(frame.height * longestSide / side, 1);
    // The call reuses the old context or frees it, so ownership is released to it first.
    scaler.reset(av.sws_getCachedContext(scaler.release(), frame.width, frame.height,
                                         static_cast<AVPixelFormat>(frame.format), width, height,
                                         AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // The scaler writes past the ends of rows, so it gets a padded buffer of its own making.
    av.av_frame_unref(scaled.get());
    if (!scaler || av.sws_scale_frame(scaler.get(), scaled.get(), &frame) < 0) return {};

    Bitmap bitmap(width, height);
    for (int row = 0; row < height; ++row) {
        // Rows are copied singly because linesize may include padding, and in reverse order
        // because the bitmap's row 0 takes the picture's bottom row.
        std::memcpy(static_cast<void*>(&bitmap.At(0, height - 1 - row)),
                    scaled->data[0] + row * scaled->linesize[0], width * sizeof(Pixel));
    }
    return bitmap;
}

}  // namespace kerbside
