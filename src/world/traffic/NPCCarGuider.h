#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace kerbside {

class Body;
class ControlPoint;
class Transform;

/// The car that drives ahead of the player and shows the way. It moves itself along the road's
/// splines, without the physics, and removes itself once it leaves the player's "CarMainTrigger".
class NPCCarGuider : public Component {
public:
    enum class NpcCarState { run, hit, pause };

    float reachTargetDistance = 6;           ///< Metres, measured level.
    float targetDesignRotationDuration = 2;  ///< The longest that a turn may take, in seconds.
    Vec2 rotationLerpSpeedRange{1, 30};
    Ref<Transform> ray;  ///< Looks for obstacles along its forward axis, as does `ray2`.
    Ref<Transform> ray2;
    float rayDistance = 0.5f;
    float hitSleepTime = 5;  ///< Seconds that it stands after a collision.
    LayerMask groundLayer;
    LayerMask barrierLayer;
    std::vector<Ref<Transform>> wheels;
    float speedChangeSpeed = 10;  ///< Metres a second, each second.

    NpcCarState state = NpcCarState::run;
    Ref<ControlPoint> target;
    bool getNextPoint = true;  ///< It drives with the splines' order, not against it.
    float speed = 0;           ///< Wanted, in metres a second.
    float nowSpeed = 0;
    float rotationLerpSpeed = 2;
    float currentMaxRotationTime = 0;
    float tempNextTargetDistance = 0;
    bool stoped = false;  ///< For good.

    static void Describe(TypeInfo<NPCCarGuider>& type);

    /// Aims at a control point nearby, heading for the object "EndPoint". Without one, or with
    /// fewer than two control points, it has no target and so pauses.
    void GetNearstTarget();
    void StartRun();
    void Pause() { state = NpcCarState::pause; }
    void Stop();
    void ChangeToRun() { state = NpcCarState::run; }
    /// Does nothing; content may still call it.
    void Hit() {}

    void CaculateRotationLerpSpeed();
    /// To the target, measured level.
    float GetCurrentDistance();
    bool DetectReachTarget() { return GetCurrentDistance() < reachTargetDistance; }
    bool DetectBarrier() const;
    Ref<Body> Rigidbody();

    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Drive(float seconds);
    void FollowGround(float seconds);
    void AdvanceTarget();

    Ref<Body> _rigid;
};

}  // namespace kerbside
