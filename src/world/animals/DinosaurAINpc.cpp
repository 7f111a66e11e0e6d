/*
 * Turns the current state into one action per frame, through virtual calls that derived animals
 * can replace.
 */
#include "world/animals/DinosaurAINpc.h"

#include "engine/physics/Car.h"
#include "engine/scene/SceneObject.h"

namespace kerbside {

void DinosaurAINpc::doAi() {
    if (!isStartAI) return;
    if (state == DinosaurStates::idle) {
        idle();
        return;
    }
    SetPace();
    if (state == DinosaurStates::escape) {
        Vigilant();
    } else {
        walk();
    }
}

void DinosaurAINpc::walk() {
    if (HeadForWantedPosition()) animatorTest(speed, direction);
}

void DinosaurAINpc::Vigilant() {
    const Vec3 here = GetTransform().Position();
    // At exactly securityDistance it still flees. A missing car counts as safety.
    if (car && Distance(here, car->GetTransform().Position()) <= securityDistance) {
        // The difference points from the vehicle to the animal, so it heads directly away.
        Head(here - car->GetTransform().Position());
        animatorTest(speed * panicFactor, direction);
    } else {
        // The alarm must be cleared first, or thinking would choose escape again.
        dangering = false;
        thinking();
    }
}

}  // namespace kerbside
