#pragma once

#include "engine/scene/LayerMask.h"
#include "world/animals/Wanderer.h"

namespace kerbside {

class Car;

/// An animal that knows of the player's vehicle, and flees from it when alarmed.
class AiBase : public Wanderer {
public:
    LayerMask layer;   ///< The ground, for `aiOnGround`.
    int thinkNum = 3;  ///< Above 3, some decisions leave the state as it is.
    DinosaurStates startState = DinosaurStates::run;
    float thinkTime = 10;        ///< Seconds of game time.
    float securityDistance = 3;  ///< Metres from the vehicle's middle at which it feels safe.

    Ref<Car> car;
    bool dangering = false;

    static void Describe(TypeInfo<AiBase>& type);

    virtual void animatorTest(float pace, Vec3 along) = 0;
    virtual void doAi() = 0;
    virtual void walk() = 0;
    virtual void idle() = 0;
    virtual void Vigilant() = 0;

    void init();
    void thinking() override;
    void startWalk() { state = startState; }
    /// Tilts it to the slope below, keeping its heading.
    void aiOnGround();

    void OnStart() override { init(); }
    void OnFrame() override { doAi(); }

private:
    float SecondsBetweenDecisions() const override { return thinkTime; }
};

}  // namespace kerbside
