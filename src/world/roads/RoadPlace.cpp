/*
 * Moves its object to the pose that the road creator above it finds for a place; if none is found,
 * the object stays put.
 */
#include "world/roads/RoadPlace.h"

#include "engine/scene/TypeInfo.h"
#include "world/roads/RoadMapCreator.h"

namespace kerbside {

void RoadPlace::Describe(TypeInfo<RoadPlace>& type) {
    type.Field("place", &RoadPlace::place)
        .Field("offset", &RoadPlace::offset)
        .Field("turn", &RoadPlace::turn)
        .Method("Move", &RoadPlace::Move);
}

void RoadPlace::Move() {
    if (const auto pose = GetComponentInParents<RoadMapCreator>()->Locate(place)) {
        // The offset follows the place's own axes, and the extra turn does not swing it.
        GetTransform().SetPose(pose->position + pose->rotation * offset,
                               pose->rotation * AngleAxis(turn, axis::up));
    }
}

}  // namespace kerbside
