/*
 * Resamples a track to 16-bit stereo and gathers the frames into pieces. Each piece's time comes
 * from the number of samples handed out before it, not from the file's stamps.
 */
#include "engine/video/SoundReader.h"

namespace kerbside {
namespace {

// Counts the values of both channels: 88200 a second, so a piece is full at 8820.
constexpr size_t samplesPerSecond = VideoSound::sampleRate * VideoSound::channels;
/// A forged rate far below this would turn a few bytes into hours of sound.
constexpr int lowestSampleRate = 7000;

}  // namespace

std::optional<VideoSound> SoundReader::Next() {
    VideoSound sound{.time = static_cast<double>(samplesRead) / samplesPerSecond};
    while (sound.samples.size() < samplesPerSecond / 10 && AppendNextFrame(sound.samples)) {
    }
    // A track that ends midway through a piece still yields the part gathered.
    if (sound.samples.empty()) return {};
    samplesRead += sound.samples.size();
    return sound;
}

bool SoundReader::AppendNextFrame(std::vector<int16_t>& samples) {
    const AVFrame* frame = track.Next();
    if (!frame || frame->sample_rate < lowestSampleRate) return false;

    // Unreferencing also clears the format fields, so they are set again for each frame.
    av.av_frame_unref(resampled.get());
    resampled->ch_layout.order = AV_CHANNEL_ORDER_NATIVE;
    resampled->ch_layout.nb_channels = VideoSound::channels;
    resampled->ch_layout.u.mask = AV_CH_LAYOUT_STEREO;
    resampled->sample_rate = VideoSound::sampleRate;
    resampled->format = AV_SAMPLE_FMT_S16;
    if (av.swr_convert_frame(resampler.get(), resampled.get(), frame) < 0) return false;

    const auto* first = reinterpret_cast<const int16_t*>(resampled->data[0]);
    samples.insert(samples.end(), first, first + resampled->nb_samples * VideoSound::channels);
    return true;
}

}  // namespace kerbside
