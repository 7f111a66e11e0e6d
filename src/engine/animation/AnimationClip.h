#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace kerbside {

/// How far a joint is from its rest, relative to its parent.
struct JointPose {
    Vec3 angles;
    Vec3 offset;
};

/// One movement of a rig's joints, and the state of an animator that shows it.
struct AnimationClip {
    /// A joint's keys, evenly spaced in time: pitch, yaw and roll, then x, y and z.
    struct Track {
        std::array<std::vector<float>, 6> channels;
        float lag = 0;  ///< The part of a loop by which it runs behind.
    };

    std::string name;
    float seconds = 1;
    bool once = false;          ///< It holds its last keys instead of looping.
    std::vector<Track> tracks;  ///< By joint.

    JointPose Sample(size_t joint, float time) const;
};

}  // namespace kerbside
