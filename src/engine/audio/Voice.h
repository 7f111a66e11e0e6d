#pragma once

#include <deque>

#include "engine/audio/AudioClip.h"

namespace kerbside {

/// Plays clips one after another, on a device or, without one, only by the clock: it starts,
/// pauses and ends at the same moments whether or not anybody can hear it.
class Voice {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        float pan = 0;  ///< -1 is left, 1 is right.
        bool loop = false;

        bool operator==(const Settings&) const = default;
    };

    /// `device` may be null.
    Voice(std::shared_ptr<AudioDevice> device, Asset<AudioClip> clip, const Settings& settings);
    Voice(const Voice&) = delete;
    ~Voice();

    /// Plays `clip` straight after those that are still to come.
    void Enqueue(Asset<AudioClip> clip);
    void Apply(const Settings& wanted);
    void SetPaused(bool pause);
    /// Drops the clips that have ended, now that `seconds` of real time have passed.
    void Advance(float seconds);

    bool IsPaused() const { return paused; }
    bool HasEnded() const { return queue.empty(); }

    /// How many voices there are, heard or not.
    static int LiveCount() { return living; }

private:
    void SendSettings() const;
    void DropPlayedClips();

    std::shared_ptr<AudioDevice> device;  ///< Null when this voice is not heard.
    unsigned source = 0;
    std::deque<Asset<AudioClip>> queue;
    Settings settings;
    bool paused = false;
    double position = 0;  ///< Seconds into the first clip; kept only without a device.

    static inline int living = 0;
};

}  // namespace kerbside
