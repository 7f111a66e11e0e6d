#pragma once

#include <string>

#include "engine/content/Template.h"

namespace kerbside {

/// The coins that the checkpoint on this object pays, once, to the player.
class GuideNodeReward : public Component {
public:
    Template eatEffect;
    std::string eatSound = "Checkpoint";
    /// Sent to this object and its ancestors, with the vehicle.
    std::string EnterSendMassage = "EnterMessage";
    // Content may set these, but nothing uses them.
    bool useRotate = false;
    bool useArrow = true;

    static void Describe(TypeInfo<GuideNodeReward>& type);

    void BusEnter(Collider& other);
    void SendEnterMessage();

private:
    Ref<SceneObject> playerObj;
    bool doOnce = true;
};

}  // namespace kerbside
