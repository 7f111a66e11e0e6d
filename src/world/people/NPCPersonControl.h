#pragma once

#include <functional>
#include <string>
#include <vector>

#include "world/placement/SetGroundPosition.h"

namespace kerbside {

class Animator;
class CharacterController;

/// A person who walks through the points that a mission step gives them.
class NPCPersonControl : public SetGroundPosition {
public:
    enum class NPCPersonState { None, Idle, Walk };
    using Callback = std::function<void()>;

    std::string tips;  ///< A note for designers.
    Ref<Animator> animator;
    Ref<CharacterController> characterController;
    float moveSpeed = 1;         ///< m/s.
    float playAudioRate = 0.8f;  ///< The chance that a greeting or a farewell is heard.
    std::vector<std::string> helloAudio;
    std::vector<std::string> byeAudio;
    std::vector<std::string> idleGuestuerNames;
    std::string walkAnimName = "IdleWalk";

    NPCPersonState state = NPCPersonState::None;
    std::vector<Ref<Transform>> walkPoints;
    int nowPoint = 0;
    bool walkToTarget = false;
    Ref<Transform> faceTarget;
    Callback startWalkEvent;
    Callback endWalkEvent;

    static void Describe(TypeInfo<NPCPersonControl>& type);

    /// Either callback may be empty, and `endWalk` may begin another walk. Missing points are
    /// passed over, so a walk always ends.
    void WalkToTarget(std::vector<Ref<Transform>> points, Callback startWalk, Callback endWalk);
    Ref<Transform> nowWalkTarget() const;
    void InitState();

    void PlayAnimation(const std::string& stateName, float crossFadeTime);
    /// One of the idle gestures, at random.
    std::string idleGuestuerName() const;
    /// Steps up, and is gone half a real second later.
    void GetOnCarOver();
    /// Stands, and from then on keeps facing the player's vehicle.
    void GetOffCarOver();

    void PlayHelloWithRandom() { Say(helloAudio); }
    void PlayByeAudio() { Say(byeAudio); }

    /// Whether vehicles can bump into the person.
    void DisableControl();
    void EnableControl();

    void OnPhysicsStep() override;

private:
    void WalkStep();
    void Say(const std::vector<std::string>& groups) const;
};

}  // namespace kerbside
