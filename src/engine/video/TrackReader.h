#pragma once

#include <stop_token>
#include <string>

#include "engine/video/Libav.h"

namespace kerbside {

/// Decodes the pictures, or the sound, of a local MP4 or WebM file, which it does not trust.
class TrackReader {
public:
    /// Throws std::runtime_error for a file of any other kind.
    TrackReader(const std::string& file, AVMediaType kind, std::stop_token stop);

    /// Whether the file has such a track, in a coding that we accept.
    explicit operator bool() const { return codec != nullptr; }
    const AVStream& Track() const { return *format->streams[index]; }

    /// Valid until the next call. Passes over damage; null at the end, and once told to stop.
    const AVFrame* Next();

private:
    void OpenCodec(const AVCodec& decoder);
    /// Hands the decoder its next packet, or the end mark.
    void Feed();

    const Libav& av = Libav::Get();
    std::stop_token stop;
    Libav::Owned<AVFormatContext> format;
    Libav::Owned<AVCodecContext> codec;
    Libav::Owned<AVPacket> packet{av.av_packet_alloc()};
    Libav::Owned<AVFrame> frame{av.av_frame_alloc()};
    int index = -1;
};

}  // namespace kerbside
