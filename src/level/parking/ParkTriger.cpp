/*
 * Keeps the number of "ParkCube" colliders inside a trigger by pairing each entry with an exit.
 * Colliders of another name are ignored both ways, so the count stays balanced.
 */
#include "level/parking/ParkTriger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

bool IsParkCube(const Collider& collider) {
    return collider.Name() == "ParkCube";
}

void ParkTriger::Describe(TypeInfo<ParkTriger>& type) {
    type.Property("hitCount", &ParkTriger::hitCount).Property("target", &ParkTriger::target);
}

void ParkTriger::OnTriggerEnter(Collider& other) {
    if (!IsParkCube(other)) return;
    ++hitCount;
    target = other.GetTransform();
}

void ParkTriger::OnTriggerExit(Collider& other) {
    if (!IsParkCube(other)) return;
    --hitCount;
    target = nullptr;
}

}  // namespace kerbside
