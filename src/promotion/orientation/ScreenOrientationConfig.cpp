/*
 * Describes which orientations a screen may take and tests a given one against that. Left and
 * right landscape, and the two portrait positions, are treated as one shape each, so a permit for
 * one side covers the other.
 */
#include "promotion/orientation/ScreenOrientationConfig.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

using enum ScreenOrientation;

void ScreenOrientationConfig::Describe(TypeInfo<ScreenOrientationConfig>& type) {
    using Self = ScreenOrientationConfig;
    type.Field("tempName", &Self::tempName)
        .Field("orientation", &Self::orientation)
        .Field("autorotateToPortrait", &Self::autorotateToPortrait)
        .Field("autorotateToPortraitUpsideDown", &Self::autorotateToPortraitUpsideDown)
        .Field("autorotateToLandscapeRight", &Self::autorotateToLandscapeRight)
        .Field("autorotateToLandscapeLeft", &Self::autorotateToLandscapeLeft);
}

// Values that are neither landscape nor portrait, such as AutoRotation, pass through unchanged.
ScreenOrientation ScreenOrientationConfig::ClampScreenOrientationType(ScreenOrientation target) {
    if (target == LandscapeRight) return LandscapeLeft;
    return target == PortraitUpsideDown ? Portrait : target;
}

bool ScreenOrientationConfig::IsAvailableOrientation(ScreenOrientation target) const {
    const ScreenOrientation shape = ClampScreenOrientationType(target);
    // A fixed orientation rules out the other shape, but its own shape must still be permitted
    // below: LandscapeLeft with only the portrait flags set allows neither shape.
    if (orientation != AutoRotation && ClampScreenOrientationType(orientation) != shape)
        return false;
    // One side is enough: with only autorotateToLandscapeRight set, LandscapeLeft is reported as
    // available too.
    if (shape == LandscapeLeft) return autorotateToLandscapeLeft || autorotateToLandscapeRight;
    if (shape == Portrait) return autorotateToPortrait || autorotateToPortraitUpsideDown;
    return true;
}

// The flags are printed with landscape left and right first, then portrait and upside down.
std::string ScreenOrientationConfig::ToString() const {
    return fmt::format("{} Config {}:{},{},{},{}", tempName, EnumName(orientation),
                       ToText(autorotateToLandscapeLeft), ToText(autorotateToLandscapeRight),
                       ToText(autorotateToPortrait), ToText(autorotateToPortraitUpsideDown));
}

}  // namespace kerbside
