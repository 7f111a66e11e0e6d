#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Whether a collider is the one by which a vehicle's place is judged.
bool IsParkCube(const Collider& collider);

/// The centre or a side of a bay: keeps count of the vehicles that touch it.
class ParkTriger : public Component {
public:
    int hitCount = 0;
    Ref<Transform> target;  ///< The "ParkCube" that entered last; none once any has left.

    static void Describe(TypeInfo<ParkTriger>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace kerbside
