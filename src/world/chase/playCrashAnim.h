#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace kerbside {

class normalRobberMove;

/// On the player's vehicle: catches a thief whom it touches, and stands still for the arrest.
class playCrashAnim : public Component {
public:
    Ref<Transform> policePosition;
    Template AnimPrefab;         ///< The arrest.
    float policePointDelay = 2;  ///< Seconds for which it is shown.
    float fixRate = 5;           ///< Metres along world -X from the thief's line to the vehicle.

    bool hasCheckThief = false;  ///< During a catch, when other thieves are ignored.
    Ref<normalRobberMove> CrashThief;
    Ref<SceneObject> policePoint;  ///< The copy of `AnimPrefab`.

    static void Describe(TypeInfo<playCrashAnim>& type);

    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    /// Puts the vehicle beside the stretch that the caught thief was running, if he was on one.
    void FixPosition();

private:
    void Halt();
    void CallPolice();
    Task Release();

    bool isReadyToPlay = false;
};

}  // namespace kerbside
