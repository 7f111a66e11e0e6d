#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// A link in a chain of way points. It removes itself when it starts.
class RoadPoint : public Component {
public:
    Ref<RoadPoint> next;  ///< None at the chain's end.

    static void Describe(TypeInfo<RoadPoint>& type);

    /// Does nothing; content may still call it.
    void LoadCar() {}

    void OnStart() override;
    /// A chain's end takes over the chain of a point that it overlaps.
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kerbside
