#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "playtest/driver/Bumps.h"
#include "playtest/driver/Eyes.h"
#include "playtest/driver/KeyHands.h"
#include "playtest/driver/Navigator.h"
#include "playtest/driver/SightMap.h"

namespace kerbside {
class Car;
class CarParkGameRule;
}  // namespace kerbside

namespace kerbside::playtest {

/// Plays a level as a careful newcomer at a keyboard would. It looks at the screen ten times a
/// second and acts on each look a quarter of a second later, by pressing and letting go of keys.
/// It knows nothing but what the screen has shown: where the road ran, what stood by it, the
/// arrow, the bays and the thieves. It slows for corners and for what it has not seen yet, stops
/// when unsure, and backs up and tries again when a bay does not take it.
class Newcomer {
public:
    Newcomer();
    ~Newcomer();
    Newcomer(const Newcomer&) = delete;

    /// Once a frame.
    void Drive();

    /// What the vehicle has run into so far.
    const Bumps* Contacts() const { return bumps ? &*bumps : nullptr; }
    int KeyPresses() const { return hands.Presses(); }
    /// Game seconds since it was first given the controls.
    double SecondsAtTheWheel() const;

private:
    /// What it makes of a glance, a reaction time after it was taken.
    void Perceive(const Glance& glance);
    void Decide(const Car& car);
    /// How far a vehicle may go on one steady turn.
    struct Arc {
        float curvature = 0;
        float roadClear = 0;     ///< Metres before the nose leaves what it has seen of the road.
        float solidClear = 0;    ///< Metres before the body would touch something that stands.
        float trafficClear = 0;  ///< Metres before it would touch a vehicle that drives itself.
        float penalty = 0;       ///< For the pavement, and for a place off the lane.
    };
    Arc Look(float curvature, float reach, float enough) const;
    /// Along the road at up to `pace` metres a second, and where it forks, the way nearest the
    /// heading `aim`, which pulls the harder the greater `pull` is.
    void Cruise(const Car& car, std::optional<float> aim, float pace, float pull);
    bool Park(const Car& car);
    /// Plans a few metres straight back.
    void BackOut(float metres);
    bool Chase(const Car& car);
    /// Sets the keys for the coming tenth of a second.
    void Steer(const Car& car, float curvature, float speed, bool reverse);
    void Halt(const Car& car);

    /// What it has seen of the level in hand.
    struct Memory {
        SightMap seen;
        ObstacleMap obstacles{seen};
    };

    Eyes eyes;
    std::unique_ptr<Memory> memory = std::make_unique<Memory>();
    KeyHands hands;
    Ref<Bumps> bumps;
    Ref<CarParkGameRule> rule;
    std::optional<Footprint> vehicle;

    std::deque<Glance> glances;  ///< Taken, and not yet acted on.
    std::optional<Glance> last;  ///< The latest one acted on.
    GroundPose pose;             ///< Where it reckons the vehicle is now.
    float speed = 0;             ///< Metres a second as seen, negative backwards.
    float turning = 0;           ///< Radians a second to the right, as seen.
    double nextLook = 0;
    double nextDecision = 0;
    double firstControl = -1;

    float lastCurvature = 0;
    double stuckSince = -1;
    double backingUntil = 0;
    double goingRoundUntil = 0;

    Ref<Transform> bay;
    Plan plan;
    double nextPlan = 0;
    double stillSince = -1;
    float bestParking = 0;
};

}  // namespace kerbside::playtest
