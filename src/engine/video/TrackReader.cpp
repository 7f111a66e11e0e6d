/*
 * Opens a container under fixed limits, picks one track and decodes it frame by frame. The
 * constructor finds the track and OpenCodec() prepares its decoder; without a usable one, codec
 * stays null and Next() returns null at once. Otherwise Next() asks the decoder for a frame and
 * calls Feed() whenever it has none to give.
 */
#include "engine/video/TrackReader.h"

#include <filesystem>
#include <span>
#include <stdexcept>

namespace kerbside {
namespace {

/// These two containers never lead on to another file or address, as a playlist would.
constexpr const char* containerRules =
    "protocol_whitelist=file format_whitelist=mov,matroska max_streams=16";
constexpr const char* codecRules =
    "codec_whitelist=h264,hevc,mpeg4,vp8,vp9,aac,mp3float,opus,vorbis max_pixels=8400000";

/// After so many packets that give nothing, the rest is taken to be noise.
constexpr int mostFruitlessPackets = 1000;

// Owns the dictionary through the call that reads it. FFmpeg takes out the entries it uses and
// leaves the rest in its place, for the destructor to free.
struct Options {
    explicit Options(const char* rules) {
        Libav::Get().av_dict_parse_string(&entries, rules, "=", " ", 0);
    }
    ~Options() { Libav::Get().av_dict_free(&entries); }

    AVDictionary* entries = nullptr;
};

}  // namespace

TrackReader::TrackReader(const std::string& file, AVMediaType kind, std::stop_token stop)
    : stop(std::move(stop)) {
    // Reading a pipe or a device might never end.
    if (!std::filesystem::is_regular_file(file)) throw std::runtime_error("there is no such file");

    AVFormatContext* opened = nullptr;
    Options options(containerRules);
    // The prefix makes FFmpeg take the name as a path even if it contains a colon. On failure the
    // call frees the context itself, so format takes ownership only after success.
    if (av.avformat_open_input(&opened, ("file:" + file).c_str(), nullptr, &options.entries) < 0)
        throw std::runtime_error("it is no readable MP4 or WebM file");
    format.reset(opened);

    const AVCodec* decoder = nullptr;
    index = av.av_find_best_stream(opened, kind, -1, -1, &decoder, 0);
    if (index < 0) return;
    for (AVStream* track : std::span(opened->streams, opened->nb_streams)) {
        if (track->index != index) track->discard = AVDISCARD_ALL;
    }
    OpenCodec(*decoder);
}

void TrackReader::OpenCodec(const AVCodec& decoder) {
    codec.reset(av.avcodec_alloc_context3(&decoder));
    Options options(codecRules);
    if (av.avcodec_parameters_to_context(codec.get(), Track().codecpar) < 0 ||
        av.avcodec_open2(codec.get(), &decoder, &options.entries) < 0) {
        codec.reset();
    }
}

const AVFrame* TrackReader::Next() {
    for (int fed = 0; codec && fed < mostFruitlessPackets && !stop.stop_requested(); ++fed) {
        const int result = av.avcodec_receive_frame(codec.get(), frame.get());
        if (result >= 0) return frame.get();
        // Other errors, such as the decoder needing input, lead on to Feed().
        if (result == AVERROR_EOF) break;
        Feed();
    }
    return nullptr;
}

void TrackReader::Feed() {
    if (av.av_read_frame(format.get(), packet.get()) < 0) {
        // A null packet makes the decoder give out the frames it still holds, after which it
        // reports AVERROR_EOF. A read error is treated as the end too.
        av.avcodec_send_packet(codec.get(), nullptr);
    } else if (packet->stream_index == index) {
        av.avcodec_send_packet(codec.get(), packet.get());
    }
    av.av_packet_unref(packet.get());
}

}  // namespace kerbside
