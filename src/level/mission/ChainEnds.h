#pragma once

#include "level/mission/MissionNode.h"

namespace kerbside {

/// Sets the mission going when the level begins.
class NodeStart : public MissionNode {
public:
    void OnStart() override;
};

/// Wins the level when it is started.
class SuccessNode : public MissionNode {
public:
    void MissionStart() override;
};

}  // namespace kerbside
