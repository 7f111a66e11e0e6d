/*
 * Turns a moment into a joint's pose: the time becomes a phase, at which each channel is read off
 * a Catmull-Rom curve.
 */
#include "engine/animation/AnimationClip.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace kerbside {
namespace {

/// A smooth curve through the keys, at `phase` from 0 to 1.
float Interpolate(const std::vector<float>& keys, float phase, bool loops) {
    if (keys.size() < 2) return keys.empty() ? 0 : keys.front();
    const int count = static_cast<int>(keys.size());
    // A loop has one more span, from the last key back to the first: four keys at phase 0.875 give
    // 3.5, halfway between them.
    const float place = phase * static_cast<float>(loops ? count : count - 1);
    const auto key = [&](int step) {
        const int index = static_cast<int>(place) + step;
        const int kept = loops ? WrapIndex(index, count) : std::clamp(index, 0, count - 1);
        return glm::vec1(keys[static_cast<size_t>(kept)]);
    };
    return glm::catmullRom(key(-1), key(0), key(1), key(2), place - std::floor(place)).x;
}

}  // namespace

JointPose AnimationClip::Sample(size_t joint, float time) const {
    const Track& track = tracks[joint];
    // The lag counts only in loops; a clip played once stays at its last phase.
    const float phase = once ? Clamp01(time / seconds) : Wrap(time / seconds - track.lag, 1);
    const auto at = [&](size_t channel) {
        return Interpolate(track.channels[channel], phase, !once);
    };
    return {{at(0), at(1), at(2)}, {at(3), at(4), at(5)}};
}

}  // namespace kerbside
