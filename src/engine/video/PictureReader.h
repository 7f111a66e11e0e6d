#pragma once

#include <optional>

#include "engine/video/TrackReader.h"
#include "engine/video/VideoPieces.h"

namespace kerbside {

/// A video's pictures, at times that always rise and never leap, whatever the file claims.
class PictureReader {
public:
    PictureReader(const std::string& file, std::stop_token stop)
        : track(file, AVMEDIA_TYPE_VIDEO, std::move(stop)) {}

    std::optional<VideoPicture> Next();

private:
    std::optional<Bitmap> Convert(const AVFrame& frame);

    const Libav& av = Libav::Get();
    TrackReader track;
    Libav::Owned<SwsContext> scaler;
    Libav::Owned<AVFrame> scaled{av.av_frame_alloc()};
    std::optional<double> lastStamp;
    double time = 0;
    double interval = 1.0 / 25;
};

}  // namespace kerbside
