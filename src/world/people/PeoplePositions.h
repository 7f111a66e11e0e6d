#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Marks a place where someone may stand.
class PeoplePoint : public Component {};

/// Hands out a stop's standing places, each only once.
class PeoplePositions : public Component {
public:
    std::vector<Ref<Transform>> emptyGetInPosition;
    std::vector<Ref<Transform>> usedGetInPositionList;
    std::vector<Ref<Transform>> emptyGetOffPosition;
    std::vector<Ref<Transform>> usedGetOffPositionList;

    static void Describe(TypeInfo<PeoplePositions>& type);

    // None when all are taken.
    Ref<Transform> RandomGetInPosition();
    Ref<Transform> RandomGetOffPosition();
};

}  // namespace kerbside
