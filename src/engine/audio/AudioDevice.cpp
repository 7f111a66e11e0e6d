/*
 * Opens an OpenAL device with one context, either on the sound card or as a loopback that renders
 * into `recording`. The context becomes current on creation, and the AL calls of clips and voices
 * act on whichever context is current. A sound card runs by its own clock, whereas the loopback
 * moves on only through Advance.
 */
#include "engine/audio/AudioDevice.h"

#include <cmath>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

namespace kerbside {
namespace {

constexpr int memorySampleRate = 44100;

}  // namespace

std::shared_ptr<AudioDevice> AudioDevice::OpenSoundCard() {
    ALCdevice* card = alcOpenDevice(nullptr);
    if (!card) return nullptr;
    // Headphone filtering would colour every sound, and most of them have no place in the world.
    const int attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    // Owned before the context is checked, so that the destructor closes the device if there is no
    // context. The constructor is private, which rules out std::make_shared.
    std::shared_ptr<AudioDevice> opened(new AudioDevice(card, attributes, false));
    return opened->context ? opened : nullptr;
}

std::shared_ptr<AudioDevice> AudioDevice::OpenInMemory() {
    ALCdevice* loopback = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!loopback) return nullptr;
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                              ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,
                              ALC_FREQUENCY,
                              memorySampleRate,
                              0};
    std::shared_ptr<AudioDevice> opened(new AudioDevice(loopback, attributes, true));
    return opened->context ? opened : nullptr;
}

AudioDevice::AudioDevice(ALCdevice* device, const int* attributes, bool inMemory)
    : device(device), context(alcCreateContext(device, attributes)), inMemory(inMemory) {
    alcMakeContextCurrent(context);
}

AudioDevice::~AudioDevice() {
    // Another device may have become current since, and must stay so. A current context cannot be
    // destroyed, and a device cannot be closed while it has contexts, which fixes the order of
    // these steps.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioDevice::Advance(float seconds) {
    // A step of 1/60 second gives 735 frames, each a left and a right float, so the recording
    // grows by 1470.
    const auto frames = static_cast<int>(std::lround(seconds * memorySampleRate));
    // With no frames to add, the index below would lie one past the end of the recording.
    if (!inMemory || frames == 0) return;
    const size_t end = recording.size();
    recording.resize(end + 2 * frames);
    alcRenderSamplesSOFT(device, &recording[end], frames);
}

void AudioDevice::SetSuspended(bool suspend) {
    // A device in memory already stands still between calls to Advance.
    if (inMemory) return;
    if (suspend) {
        alcDevicePauseSOFT(device);
    } else {
        alcDeviceResumeSOFT(device);
    }
}

std::vector<float> AudioDevice::TakeRecording() {
    return std::exchange(recording, {});
}

}  // namespace kerbside
