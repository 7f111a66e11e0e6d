/*
 * Registers the hub's callbacks by name on the base type, so that derived components get them by
 * describing SDKComponent as their base.
 */
#include "services/hub/SDKComponent.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SDKComponent::Describe(TypeInfo<SDKComponent>& type) {
    type.Method("FreashData", &SDKComponent::FreashData)
        .Method("TwPostSucceeded", &SDKComponent::TwPostSucceeded)
        .Method("FBPostSucceeded", &SDKComponent::FBPostSucceeded)
        .Method("OnRewardAdCompleted", &SDKComponent::OnRewardAdCompleted);
}

}  // namespace kerbside
