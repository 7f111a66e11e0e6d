#pragma once

#include <memory>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace kerbside {

/// Where mixed sound goes: the sound card, or memory. Shared by everything that holds a piece of
/// it, so that it closes last.
class AudioDevice {
public:
    /// Null when there is no sound card.
    static std::shared_ptr<AudioDevice> OpenSoundCard();
    /// A device that mixes only when told to, and keeps the result.
    static std::shared_ptr<AudioDevice> OpenInMemory();

    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Lets time pass for a device in memory; a sound card keeps its own.
    void Advance(float seconds);
    /// Holds every sound where it is.
    void SetSuspended(bool suspend);

    /// What a device in memory has mixed since the last call: left and right samples in turn.
    std::vector<float> TakeRecording();

private:
    AudioDevice(ALCdevice_struct* device, const int* attributes, bool inMemory);

    ALCdevice_struct* device;
    ALCcontext_struct* context;
    bool inMemory;
    std::vector<float> recording;
};

}  // namespace kerbside
