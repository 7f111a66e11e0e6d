#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class Animator;
class CharacterController;

/// A thief who runs from one road point to the next. His object is tagged "Thief", and its child
/// "CarCheck" sets him going. Caught or escaped, he ends up inactive.
class normalRobberMove : public Component {
public:
    std::vector<Ref<Transform>> RoadPoints;  ///< Each has a ThiefRoadPoint; the first is his start.
    float moveSpeed = 1;                     ///< Metres a second.
    Ref<Transform> targetPosition;           ///< Where he is thrown when he is caught.
    float speedPlus = 10;                    ///< Added during his first burst.
    float boostTime = 2;                     ///< Real seconds.
    Ref<SceneObject> effect;                 ///< Shown during the burst; optional.

    float oldSpeed = 1;       ///< `moveSpeed` as it was at the start.
    int RoadPointsIndex = 0;  ///< The point that he is running to.
    bool isReadyToWalk = false;
    bool isReadyToFly = false;
    bool isBoosting = false;
    bool hasChecked = false;  ///< He has been set going before.
    Ref<CharacterController> cc;
    Ref<Animator> anim;

    static void Describe(TypeInfo<normalRobberMove>& type);

    void OnCreate() override { ShowEffect(false); }
    void OnStart() override;
    void OnFrame() override;

    /// Sets him running, the first time with a burst.
    void Flee();
    void WalkToTarget();
    /// He has been caught.
    void OnCrash();
    /// Ends his run; unless he was caught, he has escaped.
    void CheckTarget();

    bool IsCaught() const { return fate == Fate::Caught; }
    bool HasEscaped() const { return fate == Fate::Escaped; }

private:
    enum class Fate { AtLarge, Caught, Escaped };

    void ShowEffect(bool shown);

    Fate fate = Fate::AtLarge;
};

}  // namespace kerbside
