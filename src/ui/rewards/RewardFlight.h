#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace kerbside {

class FinalPosition;

/// A copy of a reward's text rises, flies to the coin counter and fades, all in real time.
class RewardFlight : public Component {
public:
    Ref<Transform> targetText;         ///< What is copied; it may be inactive.
    float animTime = 2;                ///< Seconds for the whole effect.
    float moveUpDistance;              ///< In world units, which on a canvas are pixels.
    float moveUpTimePecent;            ///< The rise's share of the time.
    float disappearTimepesent = 0.1f;  ///< The fade's share.
    Ease loopType = Ease::OutExpo;     ///< Of the flight.

    static void Describe(TypeInfo<RewardFlight>& type);

    /// Each call makes its own copy, so calls may overlap.
    void PlayAnim();
    /// What follows the rise: the flight, when there is a counter to fly to.
    virtual void Anim2(Ref<Transform> targetObj);
    /// The fade, after which the copy is destroyed.
    void Anim3(Ref<Transform> targetObj);

protected:
    RewardFlight(float moveUpDistance, float moveUpTimePecent)
        : moveUpDistance(moveUpDistance), moveUpTimePecent(moveUpTimePecent) {}

    virtual void OnFlight(const FinalPosition& /*anchor*/) {}

private:
    static void FadeAway(Ref<Transform> copy, float seconds);
};

/// The plain flight, with a lower and quicker rise.
class FlyingMoney : public RewardFlight {
public:
    FlyingMoney() : RewardFlight(20, 0.4f) {}
};

}  // namespace kerbside
