#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

/// Lets content act when a vehicle has parked in the bay on this object.
class ParkActions : public Component {
public:
    Event<> onParked;

    static void Describe(TypeInfo<ParkActions>& type) {
        type.Field("onParked", &ParkActions::onParked).Method("ParkOK", &ParkActions::ParkOK);
    }

    void ParkOK() { onParked.Raise(); }
};

}  // namespace kerbside
