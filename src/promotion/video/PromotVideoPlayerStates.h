#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace kerbside {

/// What is switched on while there is a video, and what while there is none.
class PromotVideoPlayerStates : public Component {
public:
    std::vector<Ref<Component>> availableBehaviours;
    std::vector<Ref<Component>> unAvailableBehaviours;
    std::vector<Ref<SceneObject>> availableItems;
    std::vector<Ref<SceneObject>> unAvailableItems;

    static void Describe(TypeInfo<PromotVideoPlayerStates>& type);

    void SetTargetState(bool availableState);
};

}  // namespace kerbside
