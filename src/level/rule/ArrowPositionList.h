#pragma once

#include <string>
#include <vector>

#include "engine/scene/TypeInfo.h"

namespace kerbside {

class ParkingLotArrow;

/// Places that designers have noted for a parking lot's arrow.
class ArrowPositionList : public Component {
public:
    Ref<Transform> defaultPosition;
    std::vector<Ref<Transform>> positionList;

    static void Describe(TypeInfo<ArrowPositionList>& type) {
        type.Field("defaultPosition", &ArrowPositionList::defaultPosition)
            .Field("positionList", &ArrowPositionList::positionList);
    }

    /// No arrow is ever moved by the list.
    bool CheckArrowPosiitonList(Ref<ParkingLotArrow> /*arrow*/,
                                const std::string& /*targetName*/) const {
        return false;
    }
};

}  // namespace kerbside
