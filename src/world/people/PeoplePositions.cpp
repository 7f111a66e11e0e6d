/*
 * Draws standing places from two separate pools, one for getting in and one for getting off. A
 * draw hands DrawInto the pool's free places and its used list. Neither method refills a pool from
 * its used list.
 */
#include "world/people/PeoplePositions.h"

#include "engine/scene/TypeInfo.h"
#include "world/people/DrawInto.h"

namespace kerbside {

void PeoplePositions::Describe(TypeInfo<PeoplePositions>& type) {
    type.Field("emptyGetInPosition", &PeoplePositions::emptyGetInPosition)
        .Field("usedGetInPositionList", &PeoplePositions::usedGetInPositionList)
        .Field("emptyGetOffPosition", &PeoplePositions::emptyGetOffPosition)
        .Field("usedGetOffPositionList", &PeoplePositions::usedGetOffPositionList);
}

Ref<Transform> PeoplePositions::RandomGetInPosition() {
    return DrawInto(emptyGetInPosition, usedGetInPositionList);
}

Ref<Transform> PeoplePositions::RandomGetOffPosition() {
    return DrawInto(emptyGetOffPosition, usedGetOffPositionList);
}

}  // namespace kerbside
