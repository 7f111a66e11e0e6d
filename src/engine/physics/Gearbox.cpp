#include "engine/physics/Gearbox.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

// Shares of a gear's reach. The gap between them keeps the box from hunting.
constexpr float changeUpAt = 0.85f;
constexpr float changeDownAt = 0.65f;

constexpr float clutchRevs = 0.25f;  ///< What full gas gives while the clutch slips.
constexpr float strainTime = 3;      ///< Seconds until a stuck engine races.
constexpr float responsiveness = 9;

}  // namespace

void Gearbox::Describe(TypeInfo<Gearbox>& type) {
    type.Field("gears", &Gearbox::gears)
        .Field("idleRpm", &Gearbox::idleRpm)
        .Field("maxRpm", &Gearbox::maxRpm)
        .Field("shiftTime", &Gearbox::shiftTime);
}

void Gearbox::Advance(float pace, float gas, bool reversing, float seconds) {
    shiftLeft -= seconds;
    if (reversing) {
        gear = 1;
    } else if (gear < gears && pace > Reach(gear) * changeUpAt) {
        ++gear;
        shiftLeft = shiftTime;
    } else if (gear > 1 && pace < Reach(gear - 1) * changeDownAt) {
        --gear;
    }

    strain = gas > 0.5f && pace < 0.02f ? strain + seconds : 0;
    const float geared = reversing ? pace : pace / Reach(gear);
    const float slipping = gas * Lerp(clutchRevs, 1, strain / strainTime);
    revs =
        Lerp(revs, Clamp01(std::max(geared * geared, slipping)), Damping(responsiveness, seconds));
}

float Gearbox::Reach(int number) const {
    return static_cast<float>(number) / static_cast<float>(gears) / changeUpAt;
}

}  // namespace kerbside
