#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace kerbside {

/// FFmpeg's functions. Its libraries bring more than a hundred others along, which would slow down
/// every launch, so they are not linked but loaded for the first video.
class Libav {
    struct Library {
        explicit Library(const char* file);
        void* Find(const char* function) const;

        void* handle;
    };

    Libav();

    Library formats{"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR)};
    Library codecs{"libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR)};
    Library utilities{"libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR)};
    Library scaling{"libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};
    Library resampling{"libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)};

public:
    /// Slow the first time. Throws std::runtime_error when the libraries are not installed.
    static const Libav& Get();

// A member named after the library function, which is why `name` cannot be put in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define FUNCTION(library, name) \
    decltype(&::name) name = reinterpret_cast<decltype(&::name)>((library).Find(#name))
    // NOLINTEND(bugprone-macro-parentheses)
    FUNCTION(formats, avformat_open_input);
    FUNCTION(formats, avformat_close_input);
    FUNCTION(formats, av_find_best_stream);
    FUNCTION(formats, av_read_frame);
    FUNCTION(codecs, avcodec_alloc_context3);
    FUNCTION(codecs, avcodec_free_context);
    FUNCTION(codecs, avcodec_parameters_to_context);
    FUNCTION(codecs, avcodec_open2);
    FUNCTION(codecs, avcodec_send_packet);
    FUNCTION(codecs, avcodec_receive_frame);
    FUNCTION(codecs, av_packet_alloc);
    FUNCTION(codecs, av_packet_unref);
    FUNCTION(codecs, av_packet_free);
    FUNCTION(utilities, av_frame_alloc);
    FUNCTION(utilities, av_frame_unref);
    FUNCTION(utilities, av_frame_free);
    FUNCTION(utilities, av_dict_parse_string);
    FUNCTION(utilities, av_dict_free);
    FUNCTION(utilities, av_log_set_level);
    FUNCTION(utilities, av_max_alloc);
    FUNCTION(scaling, sws_getCachedContext);
    FUNCTION(scaling, sws_scale_frame);
    FUNCTION(scaling, sws_freeContext);
    FUNCTION(resampling, swr_alloc);
    FUNCTION(resampling, swr_convert_frame);
    FUNCTION(resampling, swr_free);
#undef FUNCTION

    struct Free {
        void operator()(AVFormatContext* format) const { Get().avformat_close_input(&format); }
        void operator()(AVCodecContext* codec) const { Get().avcodec_free_context(&codec); }
        void operator()(AVPacket* packet) const { Get().av_packet_free(&packet); }
        void operator()(AVFrame* frame) const { Get().av_frame_free(&frame); }
        void operator()(SwsContext* scaler) const { Get().sws_freeContext(scaler); }
        void operator()(SwrContext* resampler) const { Get().swr_free(&resampler); }
    };

    template <class T>
    using Owned = std::unique_ptr<T, Free>;
};

}  // namespace kerbside
