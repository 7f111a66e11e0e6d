#pragma once

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"

namespace kerbside {

/// The peaks of what came out of the two speakers; full scale is 1.
struct Heard {
    float left = 0;
    float right = 0;

    bool IsSilent() const { return left == 0 && right == 0; }
    bool IsAudible() const { return std::max(left, right) > 0.02f; }
};

/// What has been mixed since the last call. Needs Audio::MixIntoMemory.
inline Heard TakeHeard() {
    const std::vector<float> samples = PerRun<Audio>().Device()->TakeRecording();
    Heard heard;
    for (size_t i = 0; i < samples.size(); i += 2) {
        heard.left = std::max(heard.left, std::abs(samples[i]));
        heard.right = std::max(heard.right, std::abs(samples[i + 1]));
    }
    return heard;
}

}  // namespace kerbside
