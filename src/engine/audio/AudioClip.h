#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Resources.h"

namespace kerbside {

class AudioDevice;

/// A stretch of 16-bit sound, mono or stereo. Only mono clips can be heard from a direction.
class AudioClip : public Resource {
public:
    /// The baked audio/NAME.wav. Its samples are not read until a device plays them.
    static Asset<AudioClip> Load(const std::string& name);

    /// A clip made at run time; stereo samples alternate left and right.
    static Asset<AudioClip> FromSamples(std::vector<int16_t> samples, int channels, int sampleRate);

    AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    ~AudioClip() override;

    /// Seconds, at a pitch of 1.
    float Length() const { return length; }

private:
    friend class Voice;

    /// The device's copy of the samples, made on first use.
    unsigned BufferOn(const std::shared_ptr<AudioDevice>& target);

    int channels = 1;
    int sampleRate = 0;
    float length = 0;
    std::filesystem::path file;    ///< Empty for a clip made at run time,
    std::vector<int16_t> samples;  ///< which has these instead.
    std::shared_ptr<AudioDevice> device;
    unsigned buffer = 0;
};

}  // namespace kerbside
