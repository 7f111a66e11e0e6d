#pragma once

#include "engine/content/Template.h"
#include "level/mission/MissionNode.h"

namespace kerbside {

class normalRobberMove;
class Polyline;

/// A step that lasts until a thief has been arrested or has escaped. It lays his run along the
/// lane, from its own place to his hideout.
class ThiefNode : public MissionNode {
public:
    Ref<normalRobberMove> robber;
    Ref<Transform> hideout;
    Template roadPoint;
    float speed = 7;    ///< Metres a second.
    float reach = 150;  ///< Metres to the hideout.
    float weave = 1;    ///< Metres by which he swerves to the left of the lane and back.

    static void Describe(TypeInfo<ThiefNode>& type);

    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;

    /// Metres along the lane at which the run starts.
    float From() const;

private:
    Polyline Lane() const;
    void LayRun();
    /// Runs from the level's start, since a thief may be met before his turn.
    Task AwaitFate();

    bool settled = false;
};

}  // namespace kerbside
