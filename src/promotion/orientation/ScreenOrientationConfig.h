#pragma once

#include <string>

#include "engine/render/ScreenRotation.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// An orientation for the device to take, and the ways in which it may turn.
struct ScreenOrientationConfig {
    std::string tempName;  ///< For the log.
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    bool autorotateToPortrait = false;
    bool autorotateToPortraitUpsideDown = false;
    bool autorotateToLandscapeRight = false;
    bool autorotateToLandscapeLeft = false;

    static void Describe(TypeInfo<ScreenOrientationConfig>& type);

    /// Folds the two landscapes into LandscapeLeft, and the two portraits into Portrait.
    static ScreenOrientation ClampScreenOrientationType(ScreenOrientation target);
    bool IsAvailableOrientation(ScreenOrientation target) const;
    std::string ToString() const;
};

}  // namespace kerbside
