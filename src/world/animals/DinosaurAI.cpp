/*
 * Moves an animal that decides purely by chance among running, resting and walking.
 */
#include "world/animals/DinosaurAI.h"

#include "engine/base/Random.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void DinosaurAI::Describe(TypeInfo<DinosaurAI>& type) {
    type.Base<Wanderer>().Method("startWalk", &DinosaurAI::startWalk);
}

void DinosaurAI::thinking() {
    constexpr std::array choices{DinosaurStates::run, DinosaurStates::idle, DinosaurStates::walk};
    // With fewer than two positions there is nothing to roam between, so no draw is made.
    state = wantPositions.size() < 2 ? DinosaurStates::idle : Random::Pick(choices);
}

void DinosaurAI::OnFrame() {
    if (!isStartAI) return;
    if (state == DinosaurStates::idle) {
        // Resting skips the pace and the heading; an escape state, which thinking here does not
        // choose, does nothing.
        Rest();
    } else if (state != DinosaurStates::escape) {
        SetPace();
        if (HeadForWantedPosition()) Stride(speed, direction);
    }
}

}  // namespace kerbside
