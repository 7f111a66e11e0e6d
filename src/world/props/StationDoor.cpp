/*
 * Moves the trigger up one level in the hierarchy on creation, and shows its doors whenever
 * something enters.
 */
#include "world/props/StationDoor.h"

#include "engine/scene/TypeInfo.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

void StationDoor::Describe(TypeInfo<StationDoor>& type) {
    type.Field("doors", &StationDoor::doors);
}

void StationDoor::OnCreate() {
    // Under a top-level parent the grandparent is null, and this becomes a top-level object too.
    if (const auto parent = GetTransform().Parent()) GetTransform().SetParent(parent->Parent());
}

void StationDoor::OnTriggerEnter(Collider&) {
    for (size_t wing = 0; wing < std::min<size_t>(doors.size(), 2); ++wing) {
        if (doors[wing]) doors[wing]->Show();
    }
}

}  // namespace kerbside
