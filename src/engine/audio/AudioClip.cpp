/*
 * Makes clips from baked WAV files or from samples in memory, and hands them to OpenAL when a
 * voice first needs them. Loading a file reads just its header, which gives the format and length;
 * BufferOn reads the samples later. The clip then keeps both the buffer and a share of the device
 * that holds it.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>

#include <AL/al.h>

#include "engine/base/Files.h"
#include "engine/base/Value.h"

namespace kerbside {
namespace {

/// The start of a WAV file as `bake` writes it.
struct WaveHeader {
    char riffTag[4];
    uint32_t fileBytes;
    char formatTag[8];
    uint32_t formatBytes;
    uint16_t encoding;
    uint16_t channels;
    uint32_t sampleRate;
    uint32_t bytesPerSecond;
    uint16_t bytesPerFrame;
    uint16_t bitsPerSample;
    char dataTag[4];
    uint32_t sampleBytes;

    // The tag has no terminating zero, hence the explicit length. The byte rate must not be zero
    // because Load divides by it.
    bool IsPlayable() const {
        return std::string_view(dataTag, 4) == "data" && bitsPerSample == 16 &&
               (channels == 1 || channels == 2) && bytesPerSecond > 0;
    }
};
// The header is read straight into the struct, so padding between its fields would shift what
// follows.
static_assert(sizeof(WaveHeader) == 44);

}  // namespace

Asset<AudioClip> AudioClip::Load(const std::string& name) {
    const auto file = Resources::Locate("audio/" + name + ".wav");
    if (!file) return nullptr;
    // Zeroed first, so that a file too short to fill the header leaves a tag that fails
    // IsPlayable.
    WaveHeader header{};
    std::ifstream(*file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    std::error_code unknownSize;
    const std::uintmax_t size = std::filesystem::file_size(*file, unknownSize);
    // A file cut short holds fewer samples than its header counts, and so ends before its length.
    if (!header.IsPlayable() || unknownSize || size < sizeof header + header.sampleBytes) {
        throw ContentError::InFile(file->string(), "the sound is damaged");
    }

    auto clip = std::make_shared<AudioClip>();
    clip->channels = header.channels;
    clip->sampleRate = static_cast<int>(header.sampleRate);
    // For example, 88200 bytes of samples at 88200 bytes a second, which is 16-bit mono at 44100
    // Hz, last 1 second.
    clip->length = float(header.sampleBytes) / float(header.bytesPerSecond);
    clip->file = *file;
    return clip;
}

Asset<AudioClip> AudioClip::FromSamples(std::vector<int16_t> samples, int channels,
                                        int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->channels = channels;
    clip->sampleRate = sampleRate;
    // The samples of both channels are counted, so 88200 stereo samples at 44100 Hz also last 1
    // second.
    clip->length = float(samples.size()) / float(channels * sampleRate);
    clip->samples = std::move(samples);
    return clip;
}

AudioClip::~AudioClip() {
    // The members outlive this body, so the device is still open when its buffer is deleted.
    if (device) alDeleteBuffers(1, &buffer);
}

unsigned AudioClip::BufferOn(const std::shared_ptr<AudioDevice>& target) {
    if (device) return buffer;
    device = target;
    alGenBuffers(1, &buffer);
    const auto upload = [&](const void* data, size_t byteCount) {
        alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, data,
                     static_cast<ALsizei>(byteCount), sampleRate);
    };
    // OpenAL copies what it is given, so the bytes read from the file can go at the end of this
    // block. The size check keeps the subtraction from wrapping round; if it fails, or the file
    // cannot be read, the buffer stays empty.
    if (file.empty()) {
        upload(samples.data(), samples.size() * sizeof(int16_t));
    } else if (const auto bytes = files::Read(file); bytes && bytes->size() > sizeof(WaveHeader)) {
        upload(bytes->data() + sizeof(WaveHeader), bytes->size() - sizeof(WaveHeader));
    }
    return buffer;
}

}  // namespace kerbside
