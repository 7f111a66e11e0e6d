#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class UITween;

/// Opens a door for a car that drives into its trigger, and closes it when one leaves.
class DoorTrigger : public Component {
public:
    std::string targetLayerName;  ///< Of the car's root.
    std::string openDoorName;     ///< The tweens to show; when empty, `openDoorTweens`.
    std::vector<Ref<UITween>> openDoorTweens;
    std::string closeDoorName;  ///< The tweens to hide; when empty, `closeDoorTweens`.
    std::vector<Ref<UITween>> closeDoorTweens;
    float maxSpeed = 2;  ///< Metres a second. The player is slowed to it once, on entering.

    bool inOpenFlag = false;

    static void Describe(TypeInfo<DoorTrigger>& type);

    /// Only a solid collider with "car" in its name moves the door, and only while this is enabled.
    bool TriggerCondition(const Collider& other) const;
    void ToggleDoorState(bool open);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace kerbside
