#pragma once

#include <vector>

#include "level/mission/MissionNode.h"

namespace kerbside {

class Body;
class Car;
class WheelCollider;

/// A step that puts the player's vehicle, or the guide car, where its own object stands. It runs
/// once in a level.
class SetCarPositionNode : public MissionNode {
public:
    Ref<SceneObject> view;  ///< A marker for designers, hidden in play.
    bool isNPC = false;     ///< Wakes and places the guide car.

    static void Describe(TypeInfo<SetCarPositionNode>& type);

    void OnFrame() override;

    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;

    /// Stills the vehicle and lifts its wheels for a physics step, so that they forget the old
    /// place.
    void CarSetNotMove();
    void Reset();

private:
    void PlaceGuideCar();
    void PlacePlayer();
    void Still(bool wheelsOn);

    Ref<Car> userCar;
    Ref<Body> userCarRigidbody;
    std::vector<Ref<WheelCollider>> wheelColliders;
    bool startDoonce = true;
    bool doOnce = true;
};

}  // namespace kerbside
