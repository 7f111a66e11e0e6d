#pragma once

#include <string>
#include <vector>

#include "level/mission/MissionNode.h"

namespace kerbside {

class BusRoadInfo;
class NPCPersonControl;
class ParkArea;
class PeoplePositions;
class PeoplePrefabLoader;

/// A bus stop. Once the player has parked in its bay, control and the clock are held while the
/// waiting passengers walk aboard one by one.
class GetOnBusNode : public MissionNode {
public:
    Ref<ParkArea> parkArea;  ///< On an object of its own, which is shown while the step waits.
    Ref<PeoplePositions> peoplePositions;
    int waitPeopleCount = 1;
    float nextPeopleTime = 1.5f;  ///< Seconds between two walkers.
    std::string cameraName = "RecieveGoods";

    std::vector<Ref<NPCPersonControl>> getInList;  ///< In walking order.

    static void Describe(TypeInfo<GetOnBusNode>& type);

    void OnFrame() override;

    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;

    virtual void CreatePeople();
    /// `obj` is the parked vehicle's "ParkCube".
    virtual void ParkOK(Ref<SceneObject> obj);
    virtual void AllWalkOver();
    void NextPeople();
    void GetOnCarOver(Ref<NPCPersonControl> person);

protected:
    /// Turns the camera on the door, and holds the vehicle and the clock.
    void HoldVehicle(const SceneObject& parkCube);

    Ref<BusRoadInfo> info;

private:
    void StartWalker();

    Ref<PeoplePrefabLoader> peoplePrefabLoader;
    int nowindex = 0;  ///< Of the walker who started last.
    bool DoOnce = true;
};

/// A plain step under a name of its own.
class GetOffBusNode : public MissionNode {};

}  // namespace kerbside
