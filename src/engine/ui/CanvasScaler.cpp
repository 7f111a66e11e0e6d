/*
 * Takes the smaller of two ratios, so that both sides fit: 1920 by 1200 over 1280 by 720 gives
 * min(1.5, 1.67) = 1.5.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/render/Screen.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void CanvasScaler::Describe(TypeInfo<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::referenceResolution);
}

float CanvasScaler::ScaleFactor() const {
    // At least 1 on both sides keeps the factor above 0, as Canvas divides by it.
    const Vec2 ratio = glm::max(Screen::Size(), 1.0f) / glm::max(referenceResolution, 1.0f);
    return std::min(ratio.x, ratio.y);
}

}  // namespace kerbside
