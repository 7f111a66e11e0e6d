#pragma once

#include "level/mission/MissionNode.h"

namespace kerbside {

/// A step that shows a marker and waits for a vehicle to drive through the trigger on its object.
class GuidePointNode : public MissionNode {
public:
    Ref<SceneObject> view;  ///< The marker.
    /// A side target. Only the template's own value turns the marker red.
    bool isOther = false;

    static void Describe(TypeInfo<GuidePointNode>& type);

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
};

}  // namespace kerbside
