#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace kerbside {

/// Holds a freeze lock for its object while it is enabled.
class TimeFreezer : public Component {
public:
    bool alwaysFreeze = false;    ///< Take the lock in any scene.
    bool alwaysUnFreeze = false;  ///< Release it in any scene.
    /// Otherwise it acts only in scenes whose name holds one of these, in any letter case.
    std::vector<std::string> freezeTimeSceneKeywords;

    static void Describe(TypeInfo<TimeFreezer>& type);

    void CheckFreezeTime();
    void CheckUnFreezeTime();
    bool CheckSceneKeywords() const;

    void FreezeTime() { FreezeTime(GetObject()); }
    void UnFreezeTime() { UnFreezeTime(GetObject()); }
    void FreezeTime(Ref<SceneObject> item);
    void UnFreezeTime(Ref<SceneObject> item);

    void OnEnable() override { CheckFreezeTime(); }
    void OnDisable() override { CheckUnFreezeTime(); }
};

}  // namespace kerbside
