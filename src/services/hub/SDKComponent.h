#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// The base of the components that the service hub calls back.
class SDKComponent : public Component {
public:
    static void Describe(TypeInfo<SDKComponent>& type);

    /// The services' state has changed. Only components on active objects hear of it.
    virtual void FreashData() {}
    virtual void TwPostSucceeded() {}
    virtual void FBPostSucceeded() {}
    /// The player has earned the reward of the video that this component asked for.
    virtual void OnRewardAdCompleted() {}
};

}  // namespace kerbside
