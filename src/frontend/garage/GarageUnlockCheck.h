#pragma once

#include "core/data/GDECarData.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Garage;

/// Shows a badge on each of the garage's tabs on which the player can afford something.
class GarageUnlockCheck : public Component {
public:
    Ref<Garage> targetGarage;
    Ref<SceneObject> paintUnlockAvailable;
    Ref<SceneObject> tyreUnlockAvailable;
    Ref<SceneObject> upgradeAvailable;
    Ref<SceneObject> buyCarAvailable;
    float freshInterval = 0.2f;  ///< Seconds of game time.

    static void Describe(TypeInfo<GarageUnlockCheck>& type);

    static bool CheckItemUnlock(const GDEItemList& itemList, int coinCount);
    static bool CheckUpgrade(const GDECarData& targetCar, int coinCount);
    static bool CheckBuyCar(const std::vector<std::shared_ptr<GDECarData>>& carList, int coinCount);
    void FreshState();

    void OnFrame() override;

private:
    float freshLeftTime = 0;
};

}  // namespace kerbside
