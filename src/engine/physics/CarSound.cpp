/*
 * Each frame the car's revs, load and direction set the pitch and volume of loops that are never
 * started or stopped here. A collision plays a separate sound, whose volume grows with the speed
 * that the car lost.
 */
#include "engine/physics/CarSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Car.h"
#include "engine/physics/Collision.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

constexpr float effortRate = 10;
constexpr float warningVolume = 0.35f;

// The m/s lost in a bump that is just heard, and in one at full volume.
constexpr float faintestBump = 0.3f;
constexpr float loudestBump = 5;

}  // namespace

void CarSound::Describe(TypeInfo<CarSound>& type) {
    type.Field("idle", &CarSound::idle)
        .Field("load", &CarSound::load)
        .Field("reverseWarning", &CarSound::reverseWarning)
        .Field("bump", &CarSound::bump)
        .Field("volume", &CarSound::volume)
        .Field("lowestPitch", &CarSound::lowestPitch)
        .Field("highestPitch", &CarSound::highestPitch);
}

void CarSound::OnCreate() {
    car = GetComponent<Car>();
}

void CarSound::OnFrame() {
    const float revs = InverseLerp(car->gearbox.idleRpm, car->MaxEngineSpeed(), car->EngineSpeed());
    effort = Lerp(effort, car->EngineLoad(), Damping(effortRate, Time::Delta()));
    // While time stands still the loops run on at zero volume.
    const float loudness = Time::Scale() == 0 ? 0 : volume * Lerp(0.65f, 1, revs);

    idle->pitch = load->pitch = Lerp(lowestPitch, highestPitch, revs);
    // Square roots keep the summed power of both loops steady through the fade: an effort of 0.25
    // gives 0.87 and 0.5 of the loudness. Outside 0 to 1 a root would not be a number.
    idle->volume = loudness * std::sqrt(1 - effort);
    load->volume = loudness * std::sqrt(effort);
    if (reverseWarning) {
        const bool backing = car->reversing && car->ForwardSpeed() < -0.1f;
        reverseWarning->volume = backing ? loudness * warningVolume : 0;
    }
}

void CarSound::OnCollisionEnter(const Collision& collision) {
    const float jolt = collision.impulse / car->GetBody().mass;
    if (!bump || jolt < faintestBump) return;
    // A jolt of 1 m/s gives 0.25 + 0.75 * 0.2 = 0.4.
    bump->volume = Lerp(0.25f, 1, jolt / loudestBump);
    bump->Play();
}

}  // namespace kerbside
