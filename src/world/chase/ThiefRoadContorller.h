#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class normalRobberMove;

/// The register of a chase level's thieves.
class ThiefRoadContorller : public Component {
public:
    static inline Ref<ThiefRoadContorller> _instance;

    std::vector<Ref<normalRobberMove>> Robbers;
    std::vector<Ref<SceneObject>> CarChecks;  ///< The triggers that set the thieves running.

    static void Describe(TypeInfo<ThiefRoadContorller>& type);
    static Ref<ThiefRoadContorller> instance() { return _instance; }

    void OnCreate() override;

    /// For a thief who is placed after the register has been created.
    void Enlist(Ref<normalRobberMove> robber);

    void OpenAll() { SetChecksActive(true); }
    void CloseAll() { SetChecksActive(false); }
    /// Holds every thief still and unseen until RunAllRobbers.
    void StopallRobbers() { SetRobbersRunning(false); }
    void RunAllRobbers() { SetRobbersRunning(true); }

private:
    void SetChecksActive(bool active);
    void SetRobbersRunning(bool going);
};

}  // namespace kerbside
