#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class UITween;

/// A pair of doors that anything opens for good by entering the trigger. When created it leaves
/// its parent for its grandparent, so that it outlasts the bay that it came with.
class StationDoor : public Component {
public:
    std::vector<Ref<UITween>> doors;  ///< Only the first two are played.

    static void Describe(TypeInfo<StationDoor>& type);

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kerbside
