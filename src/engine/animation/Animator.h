#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace kerbside {

/// Plays a rig's clips on game time, as told or as its parameters lead it. It only keeps the time:
/// the `Figure` beside it asks for the pose when it is drawn.
class Animator : public Component {
public:
    Asset<Rig> rig;
    std::string startState;  ///< The rig's first clip if left empty.
    float speed = 1;
    std::map<std::string, Event<>> onFadeInto;  ///< By state; raised as a cross-fade begins.

    static void Describe(TypeInfo<Animator>& type);

    /// The state that is playing or fading in.
    std::string State() const;
    /// Jumps to the beginning of a state. The empty name does nothing, an unknown one is a fault.
    void Play(const std::string& state);
    /// Leaves a state that is already playing alone, so it may be called every frame.
    void CrossFade(const std::string& state, float seconds);

    // A parameter that was never set reads 0.
    float GetFloat(const std::string& parameter) const;
    bool GetBool(const std::string& parameter) const { return GetFloat(parameter) != 0; }
    void SetFloat(const std::string& parameter, float value) { parameters[parameter] = value; }
    void SetBool(const std::string& parameter, bool value) { SetFloat(parameter, value); }
    void SetInteger(const std::string& parameter, int value);
    /// Moves a parameter this frame's part of the way to a value.
    void DampFloat(const std::string& parameter, float value, float dampSeconds);
    /// Offered to the transitions in the next frame, and then forgotten.
    void SetTrigger(const std::string& trigger) { triggers.push_back(trigger); }

    /// Makes a hand or foot take a transform's place and turn, as far as it can reach. None frees
    /// it.
    void SetGoal(Limb limb, Ref<Transform> goal) { goals[static_cast<size_t>(limb)] = goal; }
    Ref<Transform> Goal(Limb limb) const { return goals[static_cast<size_t>(limb)]; }

    /// The clips' blend for one of the rig's joints.
    JointPose Pose(size_t joint) const;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    struct Playback {
        const AnimationClip* clip = nullptr;
        float time = 0;
        float weight = 1;  ///< Over those before it.
        float fadeSeconds = 0;
    };

    const AnimationClip* FindState(const std::string& state) const;
    void Enter(const AnimationClip& clip, float fadeSeconds);
    bool IsDue(const Rig::Transition& transition) const;

    std::vector<Playback> playing;  ///< Oldest first.
    std::map<std::string, float> parameters;
    std::vector<std::string> triggers;
    std::array<Ref<Transform>, limbCount> goals;
};

}  // namespace kerbside
