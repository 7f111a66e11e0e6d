/*
 * Narrows the appearance that is handed down: alphas multiply, so 0.5 inside 0.5 gives 0.25, and a
 * switch turned off above cannot be turned on below.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void CanvasGroup::Describe(TypeInfo<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("takesHits", &CanvasGroup::takesHits);
}

void CanvasGroup::Influence(Appearance& appearance) const {
    appearance.tint.a *= Clamp01(alpha);
    appearance.interactable &= interactable;
    appearance.takesHits &= takesHits;
}

}  // namespace kerbside
