#pragma once

#include <optional>

#include "engine/video/TrackReader.h"
#include "engine/video/VideoPieces.h"

namespace kerbside {

/// A video's sound, in pieces of about a tenth of a second.
class SoundReader {
public:
    SoundReader(const std::string& file, std::stop_token stop)
        : track(file, AVMEDIA_TYPE_AUDIO, std::move(stop)) {}

    std::optional<VideoSound> Next();

private:
    bool AppendNextFrame(std::vector<int16_t>& samples);

    const Libav& av = Libav::Get();
    TrackReader track;
    Libav::Owned<SwrContext> resampler{av.swr_alloc()};
    Libav::Owned<AVFrame> resampled{av.av_frame_alloc()};
    size_t samplesRead = 0;
};

}  // namespace kerbside
