/*
 * Starts and stops animals as the vehicle's zone, recognised by its collider's name, enters and
 * leaves.
 */
#include "world/animals/AnimalTriggers.h"

#include "engine/physics/Collider.h"
#include "engine/scene/TypeInfo.h"
#include "world/animals/AiBase.h"
#include "world/animals/MakePositions.h"

namespace kerbside {
namespace {

bool IsPlayersZone(const Collider& collider) {
    return collider.Name() == "CarMainTrigger";
}

}  // namespace

void flyTrigger::Describe(TypeInfo<flyTrigger>& type) {
    type.Field("ai", &flyTrigger::ai);
}

void flyTrigger::OnTriggerEnter(Collider& other) {
    // Only the switch changes; the animal's state stays as it was, so it resumes where it left
    // off.
    if (IsPlayersZone(other)) ai->isStartAI = true;
}

void flyTrigger::OnTriggerExit(Collider& other) {
    if (IsPlayersZone(other)) ai->isStartAI = false;
}

void AITrigger::OnTriggerEnter(Collider& other) {
    if (!IsPlayersZone(other)) return;
    const Ref<MakePositions> spawner = GetComponent<MakePositions>();
    // The animals are created on the first entry only. This must precede setStartAI, which acts on
    // those that exist.
    if (!spawner->hasCreate) spawner->setRandomDinosaur();
    spawner->setStartAI(true);
}

void AITrigger::OnTriggerExit(Collider& other) {
    // Leaving does not destroy them, so the next entry brings back the same animals.
    if (IsPlayersZone(other)) GetComponent<MakePositions>()->setStartAI(false);
}

}  // namespace kerbside
