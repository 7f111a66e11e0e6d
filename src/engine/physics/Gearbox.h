#pragma once

#include "engine/math/Scalar.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// An automatic gearbox and the revs of the engine before it.
class Gearbox {
public:
    int gears = 4;
    float idleRpm = 900;
    float maxRpm = 6000;
    float shiftTime = 0.25f;  ///< Seconds for which a change up eases the pull.

    static void Describe(TypeInfo<Gearbox>& type);

    /// `pace` is the road speed as a share of the top speed, and `gas` the pedal, from 0 to 1.
    void Advance(float pace, float gas, bool reversing, float seconds);

    float Rpm() const { return Lerp(idleRpm, maxRpm, revs); }

    /// The share of the engine's pull that reaches the wheels.
    float Engagement() const { return shiftLeft > 0 ? 0.45f : 1; }

private:
    /// The pace at which a gear, counted from 1, runs out of revs.
    float Reach(int number) const;

    int gear = 1;
    float revs = 0;  ///< From 0 at idle to 1.
    float shiftLeft = 0;
    float strain = 0;  ///< Seconds of pushing against something that does not give.
};

}  // namespace kerbside
