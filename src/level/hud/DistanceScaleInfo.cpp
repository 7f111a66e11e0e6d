/*
 * Raises the scale of the rule's follow camera to a minimum in each frame.
 */
#include "level/hud/DistanceScaleInfo.h"

#include "engine/scene/TypeInfo.h"
#include "level/camera/SmoothFollow.h"
#include "level/rule/CarParkGameRule.h"

namespace kerbside {

void DistanceScaleInfo::Describe(TypeInfo<DistanceScaleInfo>& type) {
    type.Field("targetScale", &DistanceScaleInfo::targetScale);
}

void DistanceScaleInfo::OnStart() {
    gameRule = CarParkGameRule::instanse;
}

void DistanceScaleInfo::OnFrame() {
    if (!gameRule) return;
    float& scale = gameRule->followCamera->distanceScale;
    // With a target of 1.5, a scale of 1 becomes 1.5 and 2 stays.
    scale = std::max(scale, targetScale);
}

}  // namespace kerbside
