#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Animator;
class CharacterController;

enum class DinosaurStates { idle, walk, run, escape };

/// What all animals share: they roam between given positions, and decide from time to time how.
class Wanderer : public Component {
public:
    Ref<Animator> animator;  ///< Led by "iswalk" and "speed"; none if the animal picks its clips.
    Ref<CharacterController> cc;
    float speedScale = 1.5f;
    std::vector<Ref<Transform>> wantPositions;
    float wantDistance = 0.5f;  ///< Metres within which a position counts as reached.
    bool isStartAI = false;     ///< It moves only while this is on, but decides regardless.

    DinosaurStates state = DinosaurStates::idle;
    float speed = 0.5f;          ///< Of a full run.
    float VerticalValue = 0.5f;  ///< The animator's "speed".
    Vec3 direction;
    Ref<Transform> wantPositon;
    int num = 0;  ///< The index of `wantPositon`.

    // Not used.
    float HorizontalValue = 0;
    Vec3 positionY;
    float angle = 0;

    static void Describe(TypeInfo<Wanderer>& type);

    virtual void thinking() = 0;
    /// Starts another task that decides.
    void Thinking();

    void OnEnable() override { Thinking(); }
    void OnDisable() override;

protected:
    static constexpr float runningSpeed = 3;  ///< m/s.

    virtual float SecondsBetweenDecisions() const = 0;

    /// Sets the two speeds for the state.
    void SetPace();
    /// Heads for the wanted position, or for another once there. False when there is none.
    bool HeadForWantedPosition();
    /// Sets `direction`, and turns this frame's part of the way to it.
    void Head(Vec3 towards);
    void Stride(float pace, Vec3 along);
    void Rest();

private:
    Task Decide();
};

}  // namespace kerbside
