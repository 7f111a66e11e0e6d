#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace kerbside {

/// One way for the follow camera to stand to its target.
struct SmoothFollowData {
    std::string name = "Camera";
    float distance = 10;  ///< Metres behind the target.
    float height = 5;     ///< Metres above it.
    /// The share of the gap that is closed in a second; at 0 the camera does not follow.
    float rotationDamping = 0;
    float heightDamping = 0;
    float distanceScale = 1;  ///< Of both distance and height.
    float angleOffset = 0;    ///< Degrees added to the target's heading.
    bool isFirstPerson = false;
    Vec3 positionOffset;  ///< Of the camera within the rig, which looks at the target.
    Vec3 rotationOffset;
    bool isDetectWall = false;  ///< The camera comes in front of what would hide the target.
    LayerMask cullLayer;        ///< What counts as a wall.

    static void Describe(TypeInfo<SmoothFollowData>& type);
};

}  // namespace kerbside
