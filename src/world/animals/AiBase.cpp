/*
 * Holds the decisions shared by animals that react to the player's vehicle. Alarm comes before
 * everything else, then the lack of anywhere to roam, and only then chance.
 */
#include "world/animals/AiBase.h"

#include "engine/base/Random.h"
#include "engine/physics/Car.h"
#include "engine/scene/TypeInfo.h"
#include "level/rule/CarParkGameRule.h"
#include "world/placement/OnGround.h"

namespace kerbside {

void AiBase::Describe(TypeInfo<AiBase>& type) {
    type.Base<Wanderer>()
        .Field("layer", &AiBase::layer)
        .Field("thinkNum", &AiBase::thinkNum)
        .Field("startState", &AiBase::startState)
        .Field("thinkTime", &AiBase::thinkTime)
        .Field("securityDistance", &AiBase::securityDistance)
        .Field("car", &AiBase::car)
        .Field("dangering", &AiBase::dangering)
        .Method("startWalk", &AiBase::startWalk)
        .Method("aiOnGround", &AiBase::aiOnGround);
}

void AiBase::init() {
    // Without a rule at this moment, car keeps the value it had, possibly null.
    if (CarParkGameRule::single) car = CarParkGameRule::single->userCar;
}

void AiBase::thinking() {
    constexpr std::array choices{DinosaurStates::run, DinosaurStates::walk, DinosaurStates::idle};
    if (dangering) {
        state = DinosaurStates::escape;
    } else if (wantPositions.size() < 2) {
        // Roaming needs at least two positions to go between, so with fewer the animal rests.
        state = DinosaurStates::idle;
    } else if (const auto drawn = static_cast<size_t>(Random::Range(0, thinkNum));
               drawn < choices.size()) {
        // With thinkNum at 5 the draw runs from 0 to 4: 0, 1 and 2 pick run, walk and idle, while
        // 3 and 4 keep the current state.
        state = choices[drawn];
    }
}

void AiBase::aiOnGround() {
    OnGround::Align(GetTransform(), layer);
}

}  // namespace kerbside
