/*
 * Encodes a short MP4 with a moving ball and a steady tone, and returns its bytes. Encode() sets
 * up two Tracks on one file, writes the header, then the pictures, the sound and the trailer. Both
 * tracks must exist before the header, which describes them. A Track turns frames into packets and
 * converts their times from the encoder's units to the stream's.
 */
#include "support/TestClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/math/Scalar.h"
#include "engine/video/Libav.h"

namespace kerbside {
namespace {

constexpr int sampleRate = 22050;

/// One track of the file, and the frame in which its next piece is handed over.
struct Track {
    Track(AVFormatContext& file, AVCodecID coding,
          const std::function<void(AVCodecContext&)>& setUp)
        : file(file), stream(*avformat_new_stream(&file, nullptr)) {
        codec.reset(avcodec_alloc_context3(avcodec_find_encoder(coding)));
        // MP4 keeps the codec's set-up data in the file header instead of in the packets.
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        // The settings must be complete before the codec is opened; opening it in turn fixes
        // `frame_size`, which the sound frame's buffer needs.
        setUp(*codec);
        avcodec_open2(codec.get(), nullptr, nullptr);
        avcodec_parameters_from_context(stream.codecpar, codec.get());
        stream.time_base = codec->time_base;
        frame->format = stream.codecpar->format;
        frame->width = codec->width;
        frame->height = codec->height;
        frame->nb_samples = codec->frame_size;
        av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout);
        av_frame_get_buffer(frame.get(), 0);
    }

    /// Encodes frames that are `step` apart, up to the time `end`.
    void Write(int end, int step, const std::function<void(AVFrame&)>& fill) {
        for (frame->pts = 0; frame->pts < end; frame->pts += step) {
            // The encoder may still hold the buffer of the previous frame, which must not be drawn
            // over.
            av_frame_make_writable(frame.get());
            fill(*frame);
            Send(frame.get());
        }
        // A null frame makes the encoder hand over what it has held back. After that it takes no
        // more frames, so a track is written once.
        Send(nullptr);
    }

    void Send(const AVFrame* next) {
        avcodec_send_frame(codec.get(), next);
        const Libav::Owned<AVPacket> packet(av_packet_alloc());
        // One frame may yield no packet or several; a negative result means that more input is
        // needed or that the end is reached.
        while (avcodec_receive_packet(codec.get(), packet.get()) >= 0) {
            packet->duration = std::max<int64_t>(packet->duration, 1);
            // The stream's time base is read here because writing the header may have changed it.
            av_packet_rescale_ts(packet.get(), codec->time_base, stream.time_base);
            packet->stream_index = stream.index;
            av_interleaved_write_frame(&file, packet.get());
        }
    }

    AVFormatContext& file;
    AVStream& stream;
    Libav::Owned<AVCodecContext> codec;
    Libav::Owned<AVFrame> frame{av_frame_alloc()};
};

void Draw(AVFrame& picture, double progress) {
    // Luma, and the blue and red differences.
    constexpr uint8_t sky[] = {165, 165, 90}, ground[] = {140, 95, 100}, ball[] = {205, 40, 150};
    for (int plane = 0; plane < 3; ++plane) {
        // In 4:2:0 the two colour planes have half the width and height. Sizes below are fractions
        // of the plane, so the ball lies in the same place in all three.
        const int shrink = plane == 0 ? 1 : 2;
        const int width = picture.width / shrink, height = picture.height / shrink;
        for (int y = 0; y < height; ++y) {
            // Rows may be padded, so they are `linesize` apart rather than `width`.
            uint8_t* row = picture.data[plane] + y * picture.linesize[plane];
            std::memset(row, y < height * 0.7 ? sky[plane] : ground[plane], width);
            const double radius = height * 0.15, drop = y - height * 0.55;
            if (std::abs(drop) >= radius) continue;
            const double half = std::sqrt(radius * radius - drop * drop);
            // The centre stays a radius away from both edges, so the fill cannot leave the row: at
            // 320 x 180 the radius is 27 and the centre moves from 27 towards 293.
            const double centre = radius + progress * (width - 2 * radius);
            std::fill_n(row + static_cast<int>(centre - half), static_cast<int>(2 * half),
                        ball[plane]);
        }
    }
}

void Hum(AVFrame& sound) {
    for (int i = 0; i < sound.nb_samples; ++i) {
        reinterpret_cast<float*>(sound.data[0])[i] =
            0.3f * std::sin(2 * pi * TestClip::hertz * (sound.pts + i) / sampleRate);
    }
}

}  // namespace

std::string TestClip::Encode() const {
    av_log_set_level(AV_LOG_QUIET);
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "clip.mp4";
    AVFormatContext* file = nullptr;
    avformat_alloc_output_context2(&file, nullptr, "mp4", nullptr);
    Track pictures(*file, AV_CODEC_ID_MPEG4, [&](AVCodecContext& codec) {
        codec.width = width;
        codec.height = height;
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        // One tick per picture, which is why the pictures are written in steps of 1.
        codec.time_base = {1, framesPerSecond};
    });
    Track sound(*file, AV_CODEC_ID_AAC, [](AVCodecContext& codec) {
        av_channel_layout_default(&codec.ch_layout, 1);
        codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
        codec.sample_rate = sampleRate;
        codec.time_base = {1, sampleRate};
    });

    avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE);
    EXPECT_GE(avformat_write_header(file, nullptr), 0);
    pictures.Write(frames, 1, [&](AVFrame& frame) { Draw(frame, 1.0 * frame.pts / frames); });
    // The end is counted in samples: 30 pictures at 30 per second make 22050. The last frame is a
    // full one and may run a little past that.
    sound.Write(frames * sampleRate / framesPerSecond, sound.codec->frame_size, Hum);
    // Writes out packets still queued for interleaving, and the index, so it must precede closing
    // the file.
    av_write_trailer(file);
    avio_closep(&file->pb);
    avformat_free_context(file);
    return files::Read(path).value();
}

}  // namespace kerbside
