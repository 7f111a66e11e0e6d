#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// The register of a chase level's thieves.
class ThiefRoadContorller : public Component {
public:
    static inline Ref<ThiefRoadContorller> _instance;

    std::vector<Ref<SceneObject>> CarChecks;  ///< The triggers that set the thieves running.

    static void Describe(TypeInfo<ThiefRoadContorller>& type);

    void OnCreate() override { _instance = this; }

    void OpenAll();
};

}  // namespace kerbside
