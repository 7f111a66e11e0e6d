#pragma once

#include "level/mission/MissionNode.h"

namespace kerbside {

/// Sets the guide car going: at once, or whenever the player enters the trigger on its object. The
/// step itself never waits.
class NPCStartRunNode : public MissionNode {
public:
    bool autoRun = false;  ///< At once.
    bool isRun = false;    ///< Never.

    static void Describe(TypeInfo<NPCStartRunNode>& type);

    void OnTriggerEnter(Collider& other) override;

    void GetExData() override;
    void MissionStart() override;

    void StartRun();
};

}  // namespace kerbside
